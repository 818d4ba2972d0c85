#pragma once

#include <cstddef>
#include <string>

namespace kalu {

// The bytes of a file as they are; throws FileError naming the path when it cannot be read, is a
// folder or holds more than maxSize bytes.
std::string ReadFileBytes(const std::string& path, std::size_t maxSize);

}  // namespace kalu
