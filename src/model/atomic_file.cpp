#include "model/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <vector>

#include "model/file_error.h"

namespace kalu {

namespace fs = std::filesystem;

namespace {

// Permissions for a new file: those of the file it replaces, else the usual ones for the umask.
mode_t ModeFor(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    // Saving through a link updates the file it points to and keeps the link.
    const fs::path target = fs::is_symlink(path, ignored) ? fs::weakly_canonical(path, ignored) : fs::path(path);
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");

    std::string pattern = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        // The new file is created in the target's folder, so a missing entry is a missing folder.
        throw FileError(path, errno == ENOENT ? describe::kPathNotFound : describe::SystemError(errno));
    }
    const std::string temporary(name.data());

    bool open = true;
    const auto fail = [&](int error) {
        if (open) ::close(fd);
        ::unlink(temporary.c_str());
        throw FileError(path, describe::SystemError(error));
    };

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, ModeFor(target.string())) != 0) fail(errno);
    if (::fsync(fd) != 0) fail(errno);
    open = false;
    if (::close(fd) != 0) fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
    SyncDirectory(directory);
}

void ReportFileSizeLimitAsError() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kalu
