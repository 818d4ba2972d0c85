#include "model/project_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include "model/file_bytes.h"
#include "model/file_error.h"
#include "model/hidden_name.h"
#include "model/number_format.h"
#include "model/text_codec.h"
#include "model/texts.h"

namespace kalu {

namespace fs = std::filesystem;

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

std::string NameOfUser(uid_t uid) {
    if (const passwd* entry = ::getpwuid(uid); entry && entry->pw_name) return entry->pw_name;
    return std::to_string(uid);
}

std::string UserName() { return NameOfUser(::geteuid()); }

std::string TimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M", &local);
    return buffer;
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
    LockHolder me;
    me.user = UserName();
    me.host = HostName();
    me.pid = static_cast<long>(::getpid());
    me.processStart = ProcessStart(me.pid);
    me.since = TodayText() + " " + TimeOfDayText();
    return me;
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

// A lock is written in place only where the file system has no hard links; one whose text is
// still incomplete after this long was left by an instance that ended while writing it.
constexpr std::time_t kWritingSeconds = 60;

constexpr int kMaxLinkHops = 40;  // as the kernel allows

// What the lock file at a path is.
struct LockFile {
    enum class Kind {
        Absent,
        Unreadable,    // there, but this user may not read it (or it is no plain file)
        BeingWritten,  // a beginning of a lock text, young enough to be written right now
        NoLock,        // a text that is not a lock, or a beginning that nobody finishes
        Holder,
    } kind = Kind::Absent;
    LockHolder holder;
    dev_t device = 0;
    ino_t inode = 0;
};

// Owner and time, which are known of every lock file that is there.
LockFile Outside(LockFile::Kind kind, const struct stat& info) {
    LockFile file;
    file.kind = kind;
    file.holder.user = NameOfUser(info.st_uid);
    file.holder.since = TimeText(info.st_mtime);
    file.device = info.st_dev;
    file.inode = info.st_ino;
    return file;
}

LockFile ReadLock(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {};
        LockFile file;
        if (::lstat(lockPath.c_str(), &info) == 0)
            file = Outside(LockFile::Kind::Unreadable, info);
        else if (errno == ENOENT)
            return file;
        file.kind = LockFile::Kind::Unreadable;
        file.holder.unreadLock = lockPath;
        return file;
    }
    std::string bytes;
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (readable) {
        char buffer[1024];
        for (ssize_t n; bytes.size() <= kMaxLockSize && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                readable = false;
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    LockFile file = Outside(readable ? LockFile::Kind::Holder : LockFile::Kind::Unreadable, info);
    if (!readable) {
        file.holder.unreadLock = lockPath;
        return file;
    }

    const std::string text = DecodeFileText(bytes);
    const std::string_view first(kFirstLine);
    const bool young = std::time(nullptr) - info.st_mtime < kWritingSeconds;
    const auto unfinished = [&] {
        file.kind = young ? LockFile::Kind::BeingWritten : LockFile::Kind::NoLock;
        file.holder.unreadLock = lockPath;
        file.holder.beingWritten = true;
        return file;
    };
    if (text.rfind(kFirstLine, 0) != 0) {
        if (text.size() < first.size() && first.substr(0, text.size()) == text) return unfinished();
        file.kind = LockFile::Kind::NoLock;
        return file;
    }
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
    if (holder.pid <= 0 || holder.pid > std::numeric_limits<pid_t>::max()) return unfinished();
    file.holder = holder;
    return file;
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

// The lock file stands for another instance that may still have the project open.
bool HoldsOthersOut(const LockFile& file) {
    switch (file.kind) {
        case LockFile::Kind::Unreadable:
        case LockFile::Kind::BeingWritten:
            return true;
        case LockFile::Kind::Holder:
            return !IsMine(file.holder) && StillRuns(file.holder);
        case LockFile::Kind::Absent:
        case LockFile::Kind::NoLock:
            break;
    }
    return false;
}

// The file a path finally names, in the folder it lies in with every link resolved; the path
// itself when the links go round in circles.
std::string ResolvedPath(const std::string& path) {
    fs::path current = path;
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error || hop == kMaxLinkHops) return path;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(current.has_parent_path() ? current.parent_path() : fs::path("."), error);
    return error ? current.string() : (folder / current.filename()).string();
}

bool SameFile(const LockFile& file, const std::string& lockPath) {
    struct stat info {};
    return ::lstat(lockPath.c_str(), &info) == 0 && info.st_dev == file.device && info.st_ino == file.inode;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes a new lock file whole and closes it, readable by everyone whatever the umask: whoever
// may write the project must be able to read who holds it.
bool Finished(int fd, std::string_view bytes) {
    const bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

// Makes the lock file whole, readable by everyone, and only where none is. 0 when it was made,
// else why not as errno (EEXIST: there is one already).
int CreateLock(const std::string& projectPath, const std::string& lockPath, const std::string& bytes) {
    const std::string pattern = HiddenNameBeside(projectPath, ".lock.XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return errno;
    const std::string temporary(name.data());
    if (!Finished(fd, bytes)) {
        ::unlink(temporary.c_str());
        return EIO;
    }
    int error = ::link(temporary.c_str(), lockPath.c_str()) == 0 ? 0 : errno;
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK) {
        // A file system without hard links: the lock is made in place, and another instance that
        // meets it half-written takes it for a living one (BeingWritten).
        const int direct = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        error = direct < 0 ? errno : 0;
        if (direct >= 0 && !Finished(direct, bytes)) {
            ::unlink(lockPath.c_str());
            error = EIO;
        }
    }
    ::unlink(temporary.c_str());
    return error;
}

}  // namespace

std::string LockPathFor(const std::string& projectPath) {
    return HiddenNameBeside(ResolvedPath(projectPath), ".lock");
}

std::optional<LockHolder> OtherHolder(const std::string& projectPath) {
    LockFile file = ReadLock(LockPathFor(projectPath));
    if (!HoldsOthersOut(file)) return std::nullopt;
    return std::move(file.holder);
}

std::string HolderText(const LockHolder& holder) {
    if (!holder.unreadLock.empty())
        return Args(Tr(holder.beingWritten ? ToTranslate("%1 (Sperrdatei %2 wird eben angelegt) seit %3")
                                           : ToTranslate("%1 (Sperrdatei %2 nicht lesbar) seit %3")),
                    {holder.user, holder.unreadLock, holder.since});
    return Args(Tr("%1 auf %2 (Prozess %3) seit %4"), {holder.user, holder.host, std::to_string(holder.pid), holder.since});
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
    const std::string resolved = ResolvedPath(projectPath);
    const std::string lockPath = HiddenNameBeside(resolved, ".lock");
    const std::string bytes = EncodeFileText(LockText(Me()));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = CreateLock(resolved, lockPath, bytes);
        if (error == 0) {
            RememberHeld(lockPath);
            return ProjectLock(lockPath);
        }
        if (error != EEXIST) return {};
        const LockFile file = ReadLock(lockPath);
        if (HoldsOthersOut(file)) return {};
        // Left behind by an ended process, no lock at all, or this instance's own from before;
        // removed only while it is still the file judged so.
        if (file.kind != LockFile::Kind::Absent && (!SameFile(file, lockPath) || ::unlink(lockPath.c_str()) != 0))
            return {};
    }
    return {};
}

void ProjectLock::Release() {
    if (lockPath_.empty()) return;
    ForgetHeld(lockPath_);
    if (const LockFile file = ReadLock(lockPath_); file.kind == LockFile::Kind::Holder && IsMine(file.holder))
        ::unlink(lockPath_.c_str());
    lockPath_.clear();
}

void RemoveHeldLockAtAnyEnd() {
    std::atexit(RemoveHeldLock);
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, RemoveHeldLockAndEnd);
}

}  // namespace kalu
