#pragma once

#include <string>

namespace kalu {

// A project file begins with the program's title on a line of its own; the desktop's MIME type
// knows a project by that, whatever its name.
inline constexpr const char* kProjectSignature = "KALU-32\r\n";

// True when the command line names a project: a path ending in ".dr" (any case), or a plain
// file that begins with the signature.
bool NamesProject(const std::string& path);

}  // namespace kalu
