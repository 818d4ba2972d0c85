#pragma once

#include <string>

namespace kalu {

// The folder that holds the running executable, where the tables and the configuration live.
std::string ProgramDirectory();

// The folder of the tables, help texts and example project: the installed data folder for an
// installed program, the program's own folder in a build tree (install_layout.h).
std::string DataDirectory();

}  // namespace kalu
