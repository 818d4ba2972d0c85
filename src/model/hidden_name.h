#pragma once

#include <string>

namespace kalu {

// The path of a hidden helper file beside path: "." + file name + suffix in the same folder.
// A name that would exceed the folder's limit is shortened (whole UTF-8 characters) and given a
// hash of the full name, so two long names still get different helpers.
std::string HiddenNameBeside(const std::string& path, const std::string& suffix);

}  // namespace kalu
