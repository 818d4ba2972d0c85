#pragma once

#include <string>
#include <string_view>

namespace kalu {

// Files are read as UTF-8 when their bytes are valid UTF-8, else as Windows-1252, and are written
// as Windows-1252 when every character fits, else as UTF-8. Inside the program texts are UTF-8.

bool IsValidUtf8(std::string_view bytes);

// Bytes of a file to UTF-8 text; a UTF-8 byte order mark is dropped.
std::string DecodeFileText(std::string_view bytes);

// UTF-8 text to the bytes of a file.
std::string EncodeFileText(std::string_view text);

}  // namespace kalu
