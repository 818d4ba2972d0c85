#include "model/hidden_name.h"

#include <unistd.h>

#include <charconv>
#include <climits>
#include <filesystem>
#include <functional>
#include <string_view>

#include "model/joined.h"

namespace kalu {

namespace fs = std::filesystem;


std::string HiddenNameBeside(const std::string& path, const std::string& suffix) {
    const fs::path file = path;
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();

    const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    if (1 + name.size() + suffix.size() <= nameMax) return (directory / Joined({".", name, suffix})).string();

    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::hash<std::string>{}(name) & 0xffffffffu, 16).ptr;
    const std::string hashed = Joined({"~", std::string_view(digits, static_cast<std::size_t>(end - digits)), suffix});
    std::size_t keep = nameMax - 1 - hashed.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return (directory / Joined({".", std::string_view(name).substr(0, keep), hashed})).string();
}

}  // namespace kalu
