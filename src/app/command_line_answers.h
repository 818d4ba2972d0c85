#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What kalu32 answers before it touches any window system, so these work without a display:
// --help and --version, and a start without a display, which ends with one line instead of the
// window system's abort.
namespace kalu::app {

struct EarlyAnswer {
    int exitStatus;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// arguments without the program name; environment gives a variable's value or nullptr.
std::optional<EarlyAnswer> AnswerBeforeWindows(const std::vector<std::string>& arguments,
                                               const std::function<const char*(const char*)>& environment);

}  // namespace kalu::app
