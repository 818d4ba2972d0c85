/*
 * Joins the project title and one or two further parts, each preceded by the same six-blank gap,
 * into a window caption.
 */
#include "window_logic/caption.h"

#include "model/joined.h"

namespace kalu::logic {

namespace {
constexpr std::string_view kGap = "      ";
}

std::string Caption(const Project& project, std::string_view name) { return Joined({project.Titel, kGap, name}); }

std::string Caption(const Project& project, std::string_view name, std::string_view shown) {
    return Joined({project.Titel, kGap, name, kGap, shown});
}

}  // namespace kalu::logic
