#include "model/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/file_error.h"

namespace kalu {

namespace {

// Empty when a file of this mode may be read, else why not.
std::string RefusalFor(mode_t mode, FileKinds kinds) {
    if (S_ISREG(mode) || (S_ISFIFO(mode) && kinds == FileKinds::RegularOrPipe)) return {};
    return describe::NotRegularFile(mode);
}

}  // namespace

FileContent ReadFileContent(const std::string& path, std::size_t maxSize, FileKinds kinds) {
    // Looked at before opening, so that opening a device cannot do anything to it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) throw FileError(path, describe::SystemError(errno));
    if (auto refusal = RefusalFor(info.st_mode, kinds); !refusal.empty()) throw FileError(path, refusal);

    // A pipe that may be read waits for its writer, as any filter does; nothing else may block.
    const int blocking = S_ISFIFO(info.st_mode) ? 0 : O_NONBLOCK;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | blocking);
    if (fd < 0) throw FileError(path, describe::SystemError(errno));
    const auto fail = [&](const std::string& description) {
        ::close(fd);
        throw FileError(path, description);
    };
    // The name may have been given to another file in between.
    if (::fstat(fd, &info) != 0) fail(describe::SystemError(errno));
    if (auto refusal = RefusalFor(info.st_mode, kinds); !refusal.empty()) fail(refusal);
    if (info.st_size > static_cast<off_t>(maxSize)) fail(std::string(Tr(describe::kTooLarge)));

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
        if (bytes.size() > maxSize) fail(std::string(Tr(describe::kTooLarge)));
    }
    ::close(fd);
    const DiskState state = StateOf(info, bytes);
    return {std::move(bytes), state};
}

}  // namespace kalu
