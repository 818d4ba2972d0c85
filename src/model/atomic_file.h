#pragma once

#include <string>
#include <string_view>

namespace kalu {

// Writes bytes to a new file beside path and puts it in place of path only after everything was
// written and flushed to disk. On any failure the old file stays as it was, the new one is
// removed, and a FileError naming path is thrown.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kalu
