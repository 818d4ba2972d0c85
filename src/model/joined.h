#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kalu {

// The parts appended into one text. Messages are built this way rather than with a literal put
// before a temporary string, which GCC 12 at -O3 takes for an overlapping copy (-Wrestrict).
inline std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace kalu
