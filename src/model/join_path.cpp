#include "model/join_path.h"

namespace kalu {

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    std::string path = directory;
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace kalu
