#include "model/help_text.h"

#include "model/item_reader.h"

namespace kalu {

namespace {

constexpr int kMaxEmptyLinesShown = 4;

HelpText ReadHelpLines(ItemReader& reader) {
    HelpText help;
    int emptyRun = 0;
    for (int j = 1; j <= kHelpLinesUsed; ++j) {
        std::string line = reader.AtEnd() ? std::string() : reader.ReadLine();
        emptyRun = line.empty() ? emptyRun + 1 : 0;
        if (emptyRun <= kMaxEmptyLinesShown) {
            help.display += line;
            help.display += '\n';
        }
        help.lines[static_cast<std::size_t>(j)] = std::move(line);
    }
    return help;
}

}  // namespace

HelpText BuildHelpText(std::string_view fileText) {
    ItemReader reader{std::string(fileText), std::string()};
    return ReadHelpLines(reader);
}

HelpText LoadHelpText(const std::string& path) {
    ItemReader reader = ItemReader::Open(path);
    return ReadHelpLines(reader);
}

std::optional<int> SectionLine(std::string_view display, std::string_view section) {
    if (section.empty()) return std::nullopt;
    int line = 0;
    for (std::size_t start = 0; start < display.size(); ++line) {
        const std::size_t end = display.find('\n', start);
        const std::string_view text = display.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (text.substr(0, section.size()) == section) return line;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace kalu
