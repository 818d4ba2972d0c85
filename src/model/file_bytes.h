#pragma once

#include <cstddef>
#include <string>

#include "model/disk_state.h"

namespace kalu {

// What may be read. A FIFO, device or socket in place of a file would block the program or read
// without end; only the batch tool reads its project from a pipe (`kalu32-calc <(…)`).
enum class FileKinds { RegularOnly, RegularOrPipe };

struct FileContent {
    std::string bytes;
    DiskState state;
};

// The bytes of a file as they are, with its state; throws FileError naming the path when it
// cannot be read, is not a kind that may be read, or holds more than maxSize bytes. Opening never
// blocks.
FileContent ReadFileContent(const std::string& path, std::size_t maxSize, FileKinds kinds = FileKinds::RegularOnly);

inline std::string ReadFileBytes(const std::string& path, std::size_t maxSize,
                                 FileKinds kinds = FileKinds::RegularOnly) {
    return ReadFileContent(path, maxSize, kinds).bytes;
}

}  // namespace kalu
