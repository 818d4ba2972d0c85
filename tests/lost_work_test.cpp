// A save that fails part-way never costs the user the file that was there: the old project file
// stays byte for byte, no half-written file is left beside it, and the message names the path.
// Each failure is tried through the library's save and through kalu32-calc --write.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/file_save.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

namespace fs = std::filesystem;

// A failure of the disk or the rights: prepared in the saving process, and what the message says.
struct Failure {
    const char* name;
    void (*inChild)();
    bool readOnlyFolder;
    const char* description;
};

void SmallFileSizeLimit() {
    const rlimit small{2048, 2048};  // the example project needs about 7 KB
    ::setrlimit(RLIMIT_FSIZE, &small);
}

const Failure kFailures[] = {
    {"FileSizeLimitReachedWhileWriting", SmallFileSizeLimit, false, "Datei zu groß"},
    // Root may write anywhere; the save runs with the rights of an ordinary user.
    {"FolderThatCannotBeWritten", test::BecomeOrdinaryUser, true, "Zugriff verweigert"},
};

enum class Saver { Library, BatchTool };

class LostWork : public ::testing::TestWithParam<std::tuple<Failure, Saver>> {
protected:
    void SetUp() override {
        test::CopyBatchToolInto(dir);
        fs::create_directory(target());
        test::WriteBytes(saved(), kOldFile);
    }
    void TearDown() override { fs::permissions(target(), fs::perms(0755)); }

    std::string target() const { return dir.File("ziel"); }
    std::string saved() const { return target() + "/Projekt.dr"; }

    // The message of the failed save, and whether the save ended as a failure.
    std::pair<std::string, bool> Save(const Failure& failure, Saver saver) {
        if (saver == Saver::BatchTool) {
            const test::ProgramRun run = test::RunProgram(
                dir.File("kalu32-calc"),
                {dir.File("Beispiel.dr"), "--tables", dir.path().string(), "--write", saved()}, failure.inChild);
            return {run.err, run.exitStatus == 2};
        }
        Project project;
        EXPECT_FALSE(ReadPropertyTables(project, dir.path().string()));
        project.file.OpenPath = dir.File("Beispiel.dr");
        EXPECT_FALSE(ReadProject(project));
        const auto message = test::InChildProcess(
            [&] {
                ReportFileSizeLimitAsError();
                failure.inChild();
                return true;
            },
            [&] {
                const auto error = WriteProject(project, saved());
                return error ? error->Message(kSaveFailure) : std::string();
            });
        return {message.value_or(""), message && !message->empty()};
    }

    static constexpr const char* kOldFile = "KALU-32\r\nder alte Stand, den niemand verlieren darf\r\n";
    test::TempDir dir;
};

TEST_P(LostWork, OldFileIsKeptWhole) {
    const auto& [failure, saver] = GetParam();
    if (failure.readOnlyFolder) {
        fs::permissions(saved(), fs::perms(0444));
        fs::permissions(target(), fs::perms(0555));
    }
    const auto [message, failed] = Save(failure, saver);
    EXPECT_TRUE(failed) << message;
    EXPECT_NE(message.find("Fehler beim Speichern von " + saved() + ": " + failure.description), std::string::npos)
        << message;
    EXPECT_EQ(test::ReadBytes(saved()), kOldFile);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(target())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Projekt.dr"});
}

INSTANTIATE_TEST_SUITE_P(, LostWork, ::testing::Combine(::testing::ValuesIn(kFailures),
                                                        ::testing::Values(Saver::Library, Saver::BatchTool)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Saver::Library ? "_Library" : "_BatchTool");
                         });

}  // namespace
}  // namespace kalu
