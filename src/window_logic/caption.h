#pragma once

#include <string>
#include <string_view>

#include "model/project.h"

namespace kalu::logic {

// The caption of a window or dialog: the program title, six blanks and the window's name, and
// where the window shows one, six blanks and what it shows (the project, the help file).
std::string Caption(const Project& project, std::string_view name);
std::string Caption(const Project& project, std::string_view name, std::string_view shown);

}  // namespace kalu::logic
