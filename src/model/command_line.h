#pragma once

#include <string>

namespace kalu {

// A command-line argument without the double quotes around it, if it has them; arguments arrive
// split and usually unquoted, but a quoted path passed on by another program keeps its quotes.
inline std::string StripSurroundingQuotes(std::string argument) {
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        argument = argument.substr(1, argument.size() - 2);
    return argument;
}

}  // namespace kalu
