// kalu32-calc --write onto every kind of target a user may meet, with the rights of an ordinary
// user: what is saved lands in the right file, what is refused says why, the old content stays
// and no temporary file is left behind. A project that a running KALU-32 holds is written with
// a warning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cli/write_guard.h"
#include "model/project_file.h"
#include "model/project_lock.h"
#include "model/startup_files.h"
#include "save_targets.h"
#include "test_support.h"

namespace kalu {

namespace test {
void PrintTo(const SaveTarget& target, std::ostream* out) { *out << target.name; }
}  // namespace test

namespace {

namespace fs = std::filesystem;

// The program and its files in a folder anyone may enter, so an ordinary user finds them.
class BatchToolSaves : public ::testing::TestWithParam<test::SaveTarget> {
protected:
    void SetUp() override {
        test::CopyBatchToolInto(program);
        fs::create_directory(folder());
    }
    void TearDown() override { fs::permissions(folder(), fs::perms(0755)); }

    fs::path folder() const { return program.path() / "ziel"; }
    test::ProgramRun Write(const std::string& target, const std::function<void()>& inChild) {
        return test::RunProgram(program.File("kalu32-calc"),
                                {program.File("Beispiel.dr"), "--tables", program.path().string(), "--write", target},
                                inChild);
    }

    test::TempDir program;
};

TEST_P(BatchToolSaves, AsAnOrdinaryUser) {
    const test::SaveTarget& target = GetParam();
    if (target.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can make a " << target.name;
    const std::string path = target.make(folder());
    test::HandToOrdinaryUser(folder());
    const auto before = test::FolderContents(folder());

    const test::ProgramRun run = Write(path, test::BecomeOrdinaryUser);

    auto after = test::FolderContents(folder());
    if (!target.saved) {
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "kalu32-calc: Fehler beim Speichern von " + path + ": " + target.description + "\n");
        EXPECT_EQ(after, before);
        return;
    }
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_EQ(after.count(target.landsIn), 1u);
    EXPECT_NE(after[target.landsIn].find("RESULTATE"), std::string::npos);
    after.erase(target.landsIn);
    auto unchanged = before;
    unchanged.erase(target.landsIn);
    EXPECT_EQ(after, unchanged) << "links stay links, and nothing is left beside";
}

INSTANTIATE_TEST_SUITE_P(Targets, BatchToolSaves, ::testing::ValuesIn(test::SaveTargets()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(BatchToolSaves, WarnsWhenARunningInstanceHoldsTheTarget) {
    const std::string path = (folder() / "Projekt.dr").string();
    test::WriteBytes(path, test::kOldProjectBytes);
    ProjectLock held = ProjectLock::Take(path);  // this test stands for the running KALU-32
    ASSERT_TRUE(held.held());
    // Seen from the batch tool, the test is another instance that runs.
    const test::ProgramRun run = Write(path, {});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err.find("kalu32-calc: Warnung: " + path + " ist in KALU-32 geöffnet von "), 0u) << run.err;
    EXPECT_NE(test::ReadBytes(path), test::kOldProjectBytes);
    EXPECT_TRUE(fs::exists(held.lockPath())) << "the batch tool leaves the lock alone";
}

TEST(BatchToolWriteGuard, RefusesToWriteOverAProjectChangedSinceItWasRead) {
    test::TempDir dir;
    Project project;
    ASSERT_FALSE(ReadPropertyTables(project, test::ExecutableDirectory()));
    project.file.OpenPath = dir.File("Projekt.dr");
    fs::copy_file(JoinPath(test::ExecutableDirectory(), "Beispiel.dr"), project.file.OpenPath);
    ASSERT_FALSE(ReadProject(project));
    const std::string path = project.file.ProjectPath;

    EXPECT_FALSE(cli::RefuseLostUpdate(project, path));
    EXPECT_FALSE(cli::RefuseLostUpdate(project, dir.File("anderes.dr")));
    test::WriteBytes(path, test::kOldProjectBytes);
    EXPECT_EQ(cli::RefuseLostUpdate(project, path),
              "Fehler beim Speichern von " + path + ": seit dem Lesen von einem anderen Programm geändert");
    fs::remove(path);
    EXPECT_EQ(cli::RefuseLostUpdate(project, path),
              "Fehler beim Speichern von " + path + ": seit dem Lesen von einem anderen Programm gelöscht");
}

}  // namespace
}  // namespace kalu
