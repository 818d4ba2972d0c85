#include "model/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/file_error.h"

namespace kalu {

std::string ReadFileBytes(const std::string& path, std::size_t maxSize) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(path, describe::SystemError(errno));
    const auto fail = [&](const std::string& description) {
        ::close(fd);
        throw FileError(path, description);
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) fail(describe::SystemError(errno));
    if (S_ISDIR(info.st_mode)) fail(describe::SystemError(EISDIR));
    if (info.st_size > static_cast<off_t>(maxSize)) fail(describe::kTooLarge);

    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(describe::SystemError(errno));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > maxSize) fail(describe::kTooLarge);
    }
    ::close(fd);
    return bytes;
}

}  // namespace kalu
