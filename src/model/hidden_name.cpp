#include "model/hidden_name.h"

#include <unistd.h>

#include <climits>
#include <charconv>
#include <filesystem>
#include <functional>

namespace kalu {

namespace fs = std::filesystem;

namespace {

// Built by appending: GCC 12 at -O3 takes a prepended literal for an overlapping copy (-Wrestrict).
std::string Hidden(const std::string& name, const std::string& ending) {
    std::string hidden = ".";
    hidden += name;
    hidden += ending;
    return hidden;
}

}  // namespace

std::string HiddenNameBeside(const std::string& path, const std::string& suffix) {
    const fs::path file = path;
    const fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();

    const long limit = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    if (1 + name.size() + suffix.size() <= nameMax) return (directory / Hidden(name, suffix)).string();

    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::hash<std::string>{}(name) & 0xffffffffu, 16).ptr;
    std::string hashed = "~";
    hashed.append(digits, end);
    hashed += suffix;
    std::size_t keep = nameMax - 1 - hashed.size();
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return (directory / Hidden(name.substr(0, keep), hashed)).string();
}

}  // namespace kalu
