#pragma once

#include <string>

namespace kalu {

// The folder that holds the running executable, where the tables and the configuration live.
std::string ProgramDirectory();

}  // namespace kalu
