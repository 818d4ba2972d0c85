#include "model/project_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "model/file_bytes.h"
#include "model/file_error.h"
#include "model/hidden_name.h"
#include "model/number_format.h"
#include "model/text_codec.h"

namespace kalu {

namespace {

// The lock file's format mark; it stays as it is when the program is renamed.
constexpr const char* kFirstLine = "KALU-32 Sperre";

// The lock file this process made and still holds, for the end that skips destructors. A plain
// array: a signal handler may read it.
char heldLock[PATH_MAX] = "";

void RememberHeld(const std::string& lockPath) {
    if (lockPath.size() < sizeof heldLock) std::memcpy(heldLock, lockPath.c_str(), lockPath.size() + 1);
}

void ForgetHeld(const std::string& lockPath) {
    if (lockPath == heldLock) heldLock[0] = '\0';
}

void RemoveHeldLock() {
    if (heldLock[0] != '\0') ::unlink(heldLock);
    heldLock[0] = '\0';
}

extern "C" void RemoveHeldLockAndEnd(int signal) {
    RemoveHeldLock();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

constexpr std::size_t kMaxLockSize = 4096;

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "?";
    return name;
}

std::string UserName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name) return entry->pw_name;
    return std::to_string(::geteuid());
}

// Field 22 of /proc/<pid>/stat: when the process started, which tells a reused process number
// from the one that wrote the lock. 0 when it cannot be read.
long long ProcessStart(long pid) {
    std::string text;
    try {
        text = ReadFileBytes("/proc/" + std::to_string(pid) + "/stat", kMaxLockSize);
    } catch (const FileError&) {
        return 0;
    }
    // The command name in parentheses may hold blanks; the fields after it are plain numbers.
    std::size_t pos = text.rfind(')');
    if (pos == std::string::npos) return 0;
    for (int field = 2; field < 22 && pos != std::string::npos; ++field) pos = text.find(' ', pos + 1);
    if (pos == std::string::npos) return 0;
    long long start = 0;
    std::from_chars(text.data() + pos + 1, text.data() + text.size(), start);
    return start;
}

LockHolder Me() {
    const long pid = static_cast<long>(::getpid());
    return {UserName(), HostName(), pid, ProcessStart(pid), TodayText() + " " + TimeOfDayText()};
}

std::string LockText(const LockHolder& holder) {
    return std::string(kFirstLine) + "\r\nBenutzer=" + holder.user + "\r\nRechner=" + holder.host +
           "\r\nProzess=" + std::to_string(holder.pid) + "\r\nStart=" + std::to_string(holder.processStart) +
           "\r\nSeit=" + holder.since + "\r\n";
}

template <typename Number>
Number ToNumber(std::string_view text) {
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<LockHolder> ReadHolder(const std::string& lockPath) {
    std::string text;
    try {
        text = DecodeFileText(ReadFileBytes(lockPath, kMaxLockSize));
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (text.rfind(kFirstLine, 0) != 0) return std::nullopt;
    LockHolder holder;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
            if (key == "Benutzer") holder.user = value;
            else if (key == "Rechner") holder.host = value;
            else if (key == "Prozess") holder.pid = ToNumber<long>(value);
            else if (key == "Start") holder.processStart = ToNumber<long long>(value);
            else if (key == "Seit") holder.since = value;
        }
        begin = end + 1;
    }
    if (holder.pid <= 0 || holder.pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return holder;
}

bool IsMine(const LockHolder& holder) {
    return holder.host == HostName() && holder.pid == static_cast<long>(::getpid());
}

// A holder on this host runs while its process exists and is the one that wrote the lock.
bool StillRuns(const LockHolder& holder) {
    if (holder.host != HostName()) return true;
    if (::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno != EPERM) return false;
    const long long start = ProcessStart(holder.pid);
    return holder.processStart == 0 || start == 0 || start == holder.processStart;
}

// 0 when the lock file was made, else why not as errno (EEXIST: there is one already).
int CreateLock(const std::string& lockPath, const std::string& bytes) {
    const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (::close(fd) == 0 && written) return 0;
    ::unlink(lockPath.c_str());
    return EIO;
}

}  // namespace

std::string LockPathFor(const std::string& projectPath) { return HiddenNameBeside(projectPath, ".lock"); }

std::optional<LockHolder> OtherHolder(const std::string& projectPath) {
    auto holder = ReadHolder(LockPathFor(projectPath));
    if (!holder || IsMine(*holder) || !StillRuns(*holder)) return std::nullopt;
    return holder;
}

std::string HolderText(const LockHolder& holder) {
    return holder.user + " auf " + holder.host + " (Prozess " + std::to_string(holder.pid) + ") seit " + holder.since;
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept : lockPath_(std::move(other.lockPath_)) {
    other.lockPath_.clear();
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
    if (this != &other) {
        Release();
        lockPath_ = std::move(other.lockPath_);
        other.lockPath_.clear();
    }
    return *this;
}

ProjectLock ProjectLock::Take(const std::string& projectPath) {
    const std::string lockPath = LockPathFor(projectPath);
    const std::string bytes = EncodeFileText(LockText(Me()));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = CreateLock(lockPath, bytes);
        if (error == 0) {
            RememberHeld(lockPath);
            return ProjectLock(lockPath);
        }
        if (error != EEXIST) return {};
        if (OtherHolder(projectPath)) return {};
        // Left behind by an ended process, unreadable, or this instance's own from before.
        if (::unlink(lockPath.c_str()) != 0) return {};
    }
    return {};
}

void ProjectLock::Release() {
    if (lockPath_.empty()) return;
    ForgetHeld(lockPath_);
    if (auto holder = ReadHolder(lockPath_); holder && IsMine(*holder)) ::unlink(lockPath_.c_str());
    lockPath_.clear();
}

void RemoveHeldLockAtAnyEnd() {
    std::atexit(RemoveHeldLock);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, RemoveHeldLockAndEnd);
}

}  // namespace kalu
