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

}  // namespace kalu
