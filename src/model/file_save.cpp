#include "model/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include "model/file_error.h"
#include "model/hidden_name.h"

namespace kalu {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows

// The file a save through path writes: path itself, or the end of its chain of symbolic links,
// which need not exist yet.
fs::path LinkTarget(const std::string& path) {
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error) throw FileError(path, describe::SystemError(error.value()));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    throw FileError(path, describe::SystemError(ELOOP));
}

// 0 when the user may replace the existing file, else the reason as errno. Root may write any
// file; a file without any write bit was made read-only on purpose, for root too.
int WriteRefusal(const fs::path& target, const struct stat& info) {
    if (::geteuid() == 0) return (info.st_mode & 0222) != 0 ? 0 : EACCES;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Permissions for a new file: those of the file it replaces, else the usual ones for the umask.
mode_t ModeFor(const struct stat* existing) {
    if (existing) return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void WriteAll(int fd, std::string_view bytes, const std::function<void(int)>& fail) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) fail(EIO);
        written += static_cast<std::size_t>(n);
    }
}

// A writable file in a folder where no new file can be made (a shared folder, or one of
// another user's) is overwritten in place. Space for the new bytes is claimed before the first
// old byte is touched, so a full disk or the file-size limit still leaves the old file whole;
// only a crash or power loss while writing can leave a mix of old and new. Refusing the save
// would leave the user no way at all to keep the work in that file.
DiskState WriteInPlace(const std::string& path, const fs::path& target, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw FileError(path, describe::SystemError(errno));
    const auto fail = [&](int error) {
        ::close(fd);
        throw FileError(path, describe::SystemError(error));
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail(errno);
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError(path, describe::NotRegularFile(info.st_mode));
    }
    const auto size = static_cast<off_t>(bytes.size());
    if (size > info.st_size) {
        const int error = ::posix_fallocate(fd, 0, size);
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) fail(error);
    }
    WriteAll(fd, bytes, fail);
    if (::ftruncate(fd, size) != 0) fail(errno);
    if (::fsync(fd) != 0) fail(errno);
    if (::fstat(fd, &info) != 0) fail(errno);
    if (info.st_size != size) fail(EIO);
    if (::close(fd) != 0) throw FileError(path, describe::SystemError(errno));
    return StateOf(info, bytes);
}

}  // namespace

DiskState SaveFileBytes(const std::string& path, std::string_view bytes) {
    const fs::path target = LinkTarget(path);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) throw FileError(path, describe::SystemError(errno));
    if (exists) {
        if (!S_ISREG(existing.st_mode)) throw FileError(path, describe::NotRegularFile(existing.st_mode));
        if (const int refusal = WriteRefusal(target, existing)) throw FileError(path, describe::SystemError(refusal));
    }

    const std::string pattern = HiddenNameBeside(target.string(), ".XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        if (exists && (errno == EACCES || errno == EPERM)) return WriteInPlace(path, target, bytes);
        // The new file is created in the target's folder, so a missing entry is a missing folder.
        throw FileError(path, errno == ENOENT ? std::string(Tr(describe::kPathNotFound)) : describe::SystemError(errno));
    }
    const std::string temporary(name.data());

    bool open = true;
    const auto fail = [&](int error) {
        if (open) ::close(fd);
        ::unlink(temporary.c_str());
        throw FileError(path, describe::SystemError(error));
    };

    WriteAll(fd, bytes, fail);
    // Whose the file was stays so where the rights allow it (root saving a user's file); where
    // they do not, the new file belongs to the one who saves it.
    if (exists && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) errno = 0;
    if (::fchmod(fd, ModeFor(exists ? &existing : nullptr)) != 0) fail(errno);
    if (::fsync(fd) != 0) fail(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0) fail(errno);
    open = false;
    if (::close(fd) != 0) fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        // In a sticky folder such as /tmp only a file's owner may replace it; others with the
        // right to write it still may.
        if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(path, target, bytes);
        throw FileError(path, describe::SystemError(error));
    }
    SyncDirectory(directory);
    return StateOf(written, bytes);
}

void ReportFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kalu
