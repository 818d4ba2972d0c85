#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kalu {

// Help and manual files are plain text; the viewer uses their first 380 lines.
inline constexpr int kHelpLinesUsed = 380;

// What the viewer keeps of a help file.
struct HelpText {
    // The file's lines as read, at 1..380; index 0, lines past the end of the file and
    // 381..384 are empty, so the print loop may look four lines past its last one.
    std::array<std::string, kHelpLinesUsed + 5> lines{};
    // The text shown on screen, lines ended by "\n": the first 380 lines with every run of more
    // than four empty lines cut to four.
    std::string display;
};

// Builds the viewer's lines from the decoded text of a file (lines end at CR LF, LF or CR).
HelpText BuildHelpText(std::string_view fileText);

// The number (from 0) of the first shown line that starts with `section`, matching case, so a
// heading in capitals is found and not a word of the text before it; nothing without one.
std::optional<int> SectionLine(std::string_view display, std::string_view section);

// Reads and decodes the file; throws FileError naming the path.
HelpText LoadHelpText(const std::string& path);

}  // namespace kalu
