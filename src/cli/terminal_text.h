#pragma once

#include <string>
#include <string_view>

// Text the batch tool prints that may come from a file (designations, fluid names, a lock's
// user).
namespace kalu::cli {

// The text with every control character written out, so that none reaches a terminal: C0
// controls and DEL as "\x1B", C1 controls as "\u009B", a byte that is no UTF-8 as "\xFF".
std::string ForTerminal(std::string_view text);

// The same for JSON text: C1 controls and DEL, which JSON may carry raw, as "\u009B"; JSON
// escapes the others itself.
std::string JsonForTerminal(std::string_view json);

}  // namespace kalu::cli
