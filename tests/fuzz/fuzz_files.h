#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kalu::fuzz {

// A folder of this process for the files a reader must find on disk; made once, removed at exit.
const std::string& ScratchDirectory();

// Writes bytes to a file of the scratch folder and gives its path.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string WriteScratchFile(const std::string& name, const std::string& bytes);

}  // namespace kalu::fuzz
