// A save that fails part-way never costs the user the file that was there: the old project file
// stays byte for byte, no half-written file is left beside it, and the message names the path.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

namespace fs = std::filesystem;

class LostWork : public ::testing::Test {
protected:
    void SetUp() override {
        test::CopyBatchToolInto(dir);
        fs::create_directory(target());
        test::WriteBytes(saved(), kOldFile);
    }
    void TearDown() override { fs::permissions(target(), fs::perms(0755)); }

    std::string target() const { return dir.File("ziel"); }
    std::string saved() const { return target() + "/Projekt.dr"; }

    test::ProgramRun Save(const std::function<void()>& inChild) {
        return test::RunProgram(dir.File("kalu32-calc"), {dir.File("Beispiel.dr"), "--tables", dir.path().string(),
                                                          "--write", saved()},
                                inChild);
    }
    void ExpectOldFileKept(const test::ProgramRun& run, const std::string& description) {
        EXPECT_EQ(run.exitStatus, 2) << run.err;
        EXPECT_NE(run.err.find("Fehler beim Speichern von " + saved() + ": " + description), std::string::npos)
            << run.err;
        EXPECT_EQ(test::ReadBytes(saved()), kOldFile);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(target())) names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Projekt.dr"});
    }

    static constexpr const char* kOldFile = "KALU-32\r\nder alte Stand, den niemand verlieren darf\r\n";
    test::TempDir dir;
};

TEST_F(LostWork, FileSizeLimitReachedWhileWriting) {
    const test::ProgramRun run = Save([] {
        const rlimit small{2048, 2048};  // the example project needs about 7 KB
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    ExpectOldFileKept(run, "Datei zu groß");
}

TEST_F(LostWork, FolderThatCannotBeWritten) {
    fs::permissions(target(), fs::perms(0555));
    // Root may write anywhere; the save runs with the rights of an ordinary user.
    const test::ProgramRun run = Save(test::BecomeOrdinaryUser);
    ExpectOldFileKept(run, "Zugriff verweigert");
}

}  // namespace
}  // namespace kalu
