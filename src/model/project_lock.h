#pragma once

#include <optional>
#include <string>

namespace kalu {

// Who holds a project open, as the lock file beside it says.
struct LockHolder {
    std::string user;
    std::string host;
    long pid = 0;
    long long processStart = 0;  // the process's start in clock ticks after boot; 0 = unknown
    std::string since;           // "13.12.2026 06:10"
    // Set when the lock file could not be read (another user's, without the right to read it)
    // or is still being written: then only its owner (user) and its time (since) are known.
    std::string unreadLock;
    bool beingWritten = false;
};

// The lock file of a project: hidden, beside the file the project's path finally names (a
// symbolic link is followed, and so are linked folders), named after it. Every path of one file
// thus leads to one lock.
std::string LockPathFor(const std::string& projectPath);

// The holder of the project's lock when that is another instance that still runs, or one on
// another host, which cannot be asked; also a lock that cannot be read, or is still being
// written, for its holder may well run. Nothing when there is no lock, it is this instance's
// own, or its process has ended (a crash or a power cut leaves such locks behind).
std::optional<LockHolder> OtherHolder(const std::string& projectPath);

// "anna auf werkstatt (Prozess 1234) seit 13.12.2026 06:10"; for a lock that could not be read
// "anna (Sperrdatei /d/.p.dr.lock nicht lesbar) seit 13.12.2026 06:10".
std::string HolderText(const LockHolder& holder);

// The lock this instance holds on one project while it is open. Taking replaces a lock whose
// process has ended and leaves another living instance's lock alone, as well as a lock it cannot
// read; a folder where no lock can be written (a read-only share) just leaves the project
// unlocked. A lock appears whole (written beside, then linked into place) and readable by
// everyone. Releasing removes the lock file only while it is still this instance's.
class ProjectLock {
public:
    ProjectLock() = default;
    ~ProjectLock() { Release(); }
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    static ProjectLock Take(const std::string& projectPath);

    bool held() const { return !lockPath_.empty(); }
    const std::string& lockPath() const { return lockPath_; }
    void Release();

private:
    explicit ProjectLock(std::string lockPath) : lockPath_(std::move(lockPath)) {}
    std::string lockPath_;
};

// A program that ends without unwinding its stack still removes the lock it holds: on exit()
// (Qt's answer to a lost display connection at logout) and on SIGTERM, SIGHUP and SIGINT, after
// which the signal ends the program as it would have. The window program calls this once at
// start.
void RemoveHeldLockAtAnyEnd();

}  // namespace kalu
