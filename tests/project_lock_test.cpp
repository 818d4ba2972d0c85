// The lock beside an open project: another instance that runs is told who holds the project; a
// lock whose process has ended is taken over; a lock goes only when it is the instance's own; a
// lock that cannot be read, or is still being written, holds; every path of one file leads to
// one lock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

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

// A lock another instance has made but not yet filled: it runs, so it holds, until the text has
// stayed unfinished far longer than writing takes.
TEST_F(ProjectLocks, ALockBeingWrittenHolds) {
    const struct {
        const char* what;
        std::string text;
        std::chrono::minutes age;
        bool holds;
    } cases[] = {
        {"made, nothing written yet", "", std::chrono::minutes(0), true},
        {"the first line begun", "KALU-32 Sp", std::chrono::minutes(0), true},
        {"written up to the user", "KALU-32 Sperre\r\nBenutzer=anna\r\n", std::chrono::minutes(0), true},
        {"made long ago and never written", "", std::chrono::minutes(5), false},
        {"begun long ago and never finished", "KALU-32 Sperre\r\nBenutzer=anna\r\n", std::chrono::minutes(5), false},
        {"no lock text at all", "kein Sperrtext", std::chrono::minutes(0), false},
    };
    for (const auto& c : cases) {
        const std::string lock = LockPathFor(project);
        test::WriteBytes(lock, c.text);
        fs::last_write_time(lock, fs::last_write_time(lock) - c.age);
        const auto holder = OtherHolder(project);
        EXPECT_EQ(holder.has_value(), c.holds) << c.what;
        ProjectLock taken = ProjectLock::Take(project);
        EXPECT_EQ(taken.held(), !c.holds) << c.what;
        if (c.holds) {
            EXPECT_EQ(test::ReadBytes(lock), c.text) << c.what << ": left alone";
            if (holder) {
                EXPECT_NE(HolderText(*holder).find(" wird eben angelegt) seit "), std::string::npos) << HolderText(*holder);
            }
        }
        taken.Release();
        fs::remove(lock);
    }
}

// Instances that open one project at the same moment: exactly one holds it, and none removes the
// lock of another that is still writing it.
TEST_F(ProjectLocks, OfInstancesTakingAtOnceOneHolds) {
    constexpr int kInstances = 6;
    for (int round = 0; round < 15; ++round) {
        int start[2], report[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(report), 0);
        std::fflush(nullptr);
        std::vector<pid_t> children;
        for (int i = 0; i < kInstances; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(start[1]);
                char go = 0;
                if (::read(start[0], &go, 1) != 0) ::_exit(3);  // all start when the pipe closes
                static ProjectLock* lock = new ProjectLock(ProjectLock::Take(project));
                const char held = lock->held() ? '1' : '0';
                if (::write(report[1], &held, 1) != 1) ::_exit(3);
                for (;;) ::pause();
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        int holders = 0;
        for (int i = 0; i < kInstances; ++i) {
            char held = '0';
            ASSERT_EQ(::read(report[0], &held, 1), 1);
            holders += held == '1';
        }
        ::close(report[0]);
        ::close(report[1]);
        EXPECT_EQ(holders, 1) << "round " << round;
        for (pid_t child : children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        fs::remove(LockPathFor(project));
    }
}

// A lock can be read by everyone who may write the project, whatever the umask of its maker; and
// one that cannot be read (made by an older instance of another user) is named, never removed.
TEST_F(ProjectLocks, AnotherUsersLockIsReadOrReportedButNeverRemoved) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    fs::permissions(dir.path(), fs::perms(0777));
    const mode_t umask = ::umask(077);
    test::OtherInstance other(project);
    ::umask(umask);
    ASSERT_TRUE(other.held());
    const std::string lock = LockPathFor(project);
    struct stat info {};
    ASSERT_EQ(::stat(lock.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0444, 0444u) << "readable by everyone";

    const auto seen = [&] {
        return test::AsOrdinaryUser([&] {
            const auto holder = OtherHolder(project);
            ProjectLock taken = ProjectLock::Take(project);
            return (holder ? HolderText(*holder) : std::string("nobody")) + (taken.held() ? ", taken" : "");
        });
    };
    const auto readable = seen();
    ASSERT_TRUE(readable);
    EXPECT_EQ(*readable, HolderText(*OtherHolder(project)));

    fs::permissions(lock, fs::perms(0600));
    const std::string bytes = test::ReadBytes(lock);
    char since[32];
    const std::time_t changed = info.st_mtime;
    std::tm local{};
    localtime_r(&changed, &local);
    std::strftime(since, sizeof since, "%d.%m.%Y %H:%M", &local);
    const auto unreadable = seen();
    ASSERT_TRUE(unreadable);
    EXPECT_EQ(*unreadable, "root (Sperrdatei " + lock + " nicht lesbar) seit " + since);
    EXPECT_EQ(test::ReadBytes(lock), bytes);
}

// A project opened through a symbolic link, or through a linked folder, is locked against the
// file itself, whichever path each instance took.
TEST_F(ProjectLocks, EveryPathOfOneFileLeadsToOneLock) {
    fs::create_directory(dir.path() / "andere");
    fs::create_directory_symlink(dir.path(), dir.path() / "verweis");
    fs::create_symlink("Projekt.dr", dir.File("link.dr"));
    fs::create_symlink(project, dir.path() / "andere" / "absolut.dr");
    fs::create_symlink("../link.dr", dir.path() / "andere" / "kette.dr");
    const std::string aliases[] = {dir.File("link.dr"), (dir.path() / "andere" / "absolut.dr").string(),
                                   (dir.path() / "andere" / "kette.dr").string(),
                                   (dir.path() / "verweis" / "Projekt.dr").string()};
    for (const std::string& alias : aliases) {
        EXPECT_EQ(LockPathFor(alias), LockPathFor(project)) << alias;
        for (const bool throughAlias : {false, true}) {
            test::OtherInstance other(throughAlias ? alias : project);
            ASSERT_TRUE(other.held()) << alias;
            const std::string& mine = throughAlias ? project : alias;
            EXPECT_TRUE(OtherHolder(mine)) << alias << (throughAlias ? ", held through it" : ", opened through it");
            EXPECT_FALSE(ProjectLock::Take(mine).held()) << alias;
        }
    }
    // A link to a file not yet made, as Speichern unter meets it: locked beside where it will be.
    fs::create_symlink("neu.dr", dir.File("vorab.dr"));
    EXPECT_EQ(LockPathFor(dir.File("vorab.dr")), (fs::canonical(dir.path()) / ".neu.dr.lock").string());
    for (const auto& [name, bytes] : test::FolderContents(dir.path()))
        EXPECT_EQ(name.find(".lock."), std::string::npos) << name << ": a lock is written beside, then linked";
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
