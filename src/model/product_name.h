#pragma once

namespace kalu {

// The program's name as users see it: window and message box titles, the first line of a project
// file written by the program.
inline constexpr const char* kProductName = "KALU-32";

}  // namespace kalu
