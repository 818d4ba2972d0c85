#include "model/hidden_name.h"

#include <unistd.h>

#include <climits>
#include <charconv>
#include <filesystem>
#include <functional>

namespace kalu {

namespace fs = std::filesystem;

std::string HiddenNameBeside(const std::string& path, const std::string& suffix) {
    const fs::path file = path;
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();

    const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    if (1 + name.size() + suffix.size() <= nameMax) return (directory / ("." + name + suffix)).string();

    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::hash<std::string>{}(name) & 0xffffffffu, 16).ptr;
    const std::string hash = "~" + std::string(digits, end);
    std::size_t keep = nameMax - 1 - suffix.size() - hash.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return (directory / ("." + name.substr(0, keep) + hash + suffix)).string();
}

}  // namespace kalu
