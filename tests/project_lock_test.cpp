// The lock beside an open project: another instance that runs is told who holds the project; a
// lock whose process has ended is taken over; a lock goes only when it is the instance's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/number_format.h"
#include "model/project_lock.h"
#include "other_instance.h"
#include "save_targets.h"
#include "test_support.h"

namespace kalu {
namespace {

namespace fs = std::filesystem;

std::string HostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class ProjectLocks : public ::testing::Test {
protected:
    void SetUp() override { test::WriteBytes(project, test::kOldProjectBytes); }
    test::TempDir dir;
    const std::string project = dir.File("Projekt.dr");
};

TEST_F(ProjectLocks, AHiddenFileBesideTheProjectSaysWhoHoldsIt) {
    {
        ProjectLock lock = ProjectLock::Take(project);
        ASSERT_TRUE(lock.held());
        EXPECT_EQ(lock.lockPath(), dir.File(".Projekt.dr.lock"));
        const std::string text = test::ReadBytes(lock.lockPath());
        EXPECT_NE(text.find("Prozess=" + std::to_string(::getpid()) + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Rechner=" + HostName() + "\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("Seit=" + TodayText() + " "), std::string::npos) << text;
        EXPECT_FALSE(OtherHolder(project)) << "the instance's own lock holds nobody back";
    }
    EXPECT_FALSE(fs::exists(dir.File(".Projekt.dr.lock")));
}

TEST_F(ProjectLocks, ARunningInstanceIsNamedAndKeepsItsLock) {
    test::OtherInstance other(project);
    ASSERT_TRUE(other.held());
    const auto holder = OtherHolder(project);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->pid, other.pid());
    EXPECT_EQ(holder->host, HostName());
    EXPECT_EQ(HolderText(*holder), holder->user + " auf " + HostName() + " (Prozess " + std::to_string(other.pid()) +
                                       ") seit " + holder->since);

    // Opened here anyway: no lock of our own, and closing here leaves the other's lock.
    ProjectLock mine = ProjectLock::Take(project);
    EXPECT_FALSE(mine.held());
    mine.Release();
    EXPECT_TRUE(OtherHolder(project));
}

TEST_F(ProjectLocks, ALockLeftByAnEndedProcessIsTakenOverSilently) {
    test::OtherInstance crashed(project);
    ASSERT_TRUE(crashed.held());
    crashed.End();
    EXPECT_FALSE(OtherHolder(project));
    ProjectLock lock = ProjectLock::Take(project);
    EXPECT_TRUE(lock.held());
    EXPECT_NE(test::ReadBytes(lock.lockPath()).find("Prozess=" + std::to_string(::getpid())), std::string::npos);
}

// Locks written by hand as another program run would leave them.
TEST_F(ProjectLocks, WhetherAWrittenLockStillHolds) {
    const auto lockWith = [&](const std::string& host, long pid, const std::string& start) {
        test::WriteBytes(LockPathFor(project), "KALU-32 Sperre\r\nBenutzer=anna\r\nRechner=" + host + "\r\nProzess=" +
                                                   std::to_string(pid) + "\r\nStart=" + start +
                                                   "\r\nSeit=01.12.2026 08:15\r\n");
    };
    const struct {
        const char* what;
        std::string host;
        long pid;
        std::string start;
        bool holds;
    } cases[] = {
        {"another host, which cannot be asked", "anderer-rechner", 1, "0", true},
        {"a process that runs, start unknown", HostName(), 1, "0", true},
        {"a process number used again by another process", HostName(), 1, "999999999999", false},
        {"a process number nobody uses", HostName(), 4194304 + 7, "0", false},
    };
    for (const auto& c : cases) {
        lockWith(c.host, c.pid, c.start);
        const auto holder = OtherHolder(project);
        EXPECT_EQ(holder.has_value(), c.holds) << c.what;
        if (holder) {
            EXPECT_EQ(HolderText(*holder), "anna auf " + c.host + " (Prozess 1) seit 01.12.2026 08:15");
        }
    }
    test::WriteBytes(LockPathFor(project), "kein Sperrtext");
    EXPECT_FALSE(OtherHolder(project)) << "an unreadable lock holds nothing";
    EXPECT_TRUE(ProjectLock::Take(project).held());
}

TEST_F(ProjectLocks, ReleaseRemovesOnlyTheInstancesOwnLock) {
    ProjectLock lock = ProjectLock::Take(project);
    ASSERT_TRUE(lock.held());
    // Meanwhile the lock was replaced, e.g. by an instance that found ours stale on another host.
    const std::string foreign = "KALU-32 Sperre\r\nBenutzer=bert\r\nRechner=anderer-rechner\r\nProzess=42\r\n";
    test::WriteBytes(lock.lockPath(), foreign);
    lock.Release();
    EXPECT_EQ(test::ReadBytes(LockPathFor(project)), foreign);
}

// The window program ends without unwinding when its display goes at logout (Qt calls exit())
// or when it is sent a termination signal; its lock goes all the same, and a signal still ends it.
TEST_F(ProjectLocks, AnEndWithoutUnwindingRemovesTheLockToo) {
    for (const int signal : {0, SIGTERM, SIGHUP, SIGINT}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RemoveHeldLockAtAnyEnd();
            static ProjectLock* held = new ProjectLock(ProjectLock::Take(project));  // never destroyed
            const char taken = held->held() ? '1' : '0';
            if (::write(ready[1], &taken, 1) != 1) ::_exit(3);
            if (signal == 0) std::exit(1);
            for (;;) ::pause();
        }
        char taken = '0';
        ASSERT_EQ(::read(ready[0], &taken, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(taken, '1');
        if (signal != 0) ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (signal == 0)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(fs::exists(LockPathFor(project))) << "signal " << signal;
    }
}

TEST_F(ProjectLocks, AFolderWithoutRightsToWriteIsNoObstacle) {
    fs::permissions(dir.path(), fs::perms(0755));
    test::HandToOrdinaryUser(dir.path());
    fs::permissions(dir.path(), fs::perms(0555));
    const auto outcome = test::AsOrdinaryUser([&] {
        ProjectLock lock = ProjectLock::Take(project);
        return std::string(lock.held() ? "held" : "not held") + (OtherHolder(project) ? ", holder" : "");
    });
    if (!outcome) GTEST_SKIP() << "cannot switch to an ordinary user here";
    EXPECT_EQ(*outcome, "not held");
    EXPECT_EQ(test::FolderContents(dir.path()).size(), 1u);
}

TEST_F(ProjectLocks, ALongProjectNameGetsALockThatFits) {
    const std::string longProject = dir.File(std::string(252, 'x') + ".dr");
    test::WriteBytes(longProject, test::kOldProjectBytes);
    ProjectLock lock = ProjectLock::Take(longProject);
    ASSERT_TRUE(lock.held());
    EXPECT_LE(fs::path(lock.lockPath()).filename().string().size(), 255u);
    EXPECT_FALSE(OtherHolder(longProject));
}

}  // namespace
}  // namespace kalu
