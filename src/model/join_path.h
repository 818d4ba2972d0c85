#pragma once

#include <string>

namespace kalu {

// Joins a directory and a file name with one "/"; the name alone when there is no directory.
std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace kalu
