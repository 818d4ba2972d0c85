#include "model/project_signature.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace kalu {

bool NamesProject(const std::string& path) {
    if (path.size() >= 3) {
        std::string ending = path.substr(path.size() - 3);
        std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ending == ".dr") return true;
    }
    // Only a plain file is looked into: opening a named pipe would wait for a writer.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    const std::size_t length = std::strlen(kProjectSignature);
    std::string start(length, '\0');
    return file.read(start.data(), static_cast<std::streamsize>(length)) && start == kProjectSignature;
}

}  // namespace kalu
