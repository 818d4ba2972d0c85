#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/help_print.h"

namespace kalu {
namespace {

// Keeps the printed lines page by page; the position is the number of lines on the page times
// the line height, so page ends are exact.
class RecordingPrinter : public TextPrinter {
public:
    void SetFont(const std::string& name, bool bold, double points) override {
        font = name + (bold ? " bold " : " ") + std::to_string(points);
        lineHeight = points / 60;
    }
    double CurrentY() const override { return static_cast<double>(pages.back().size()) * lineHeight; }
    void PrintLine(int column, const std::string& text) override {
        EXPECT_EQ(column, expectedColumn);
        pages.back().push_back(text);
    }
    void NewPage() override {
        if (failOnNewPage) throw PrintFailure("Drucker nicht bereit");
        pages.emplace_back();
    }
    void EndDocument() override { ended = true; }

    std::string font;
    double lineHeight = 0;
    int expectedColumn = 0;
    bool failOnNewPage = false;
    bool ended = false;
    std::vector<std::vector<std::string>> pages{1};
};

constexpr const char* kClosing = "Software KALU-32   \xC2\xA9 vaskotec   13.12.2026";

// A line height of 1/8 inch and pages of 2 inches: 16 lines per page, two of them the top lines.
HelpPrintSettings SmallPages() {
    HelpPrintSettings settings;
    settings.fontName = "Liberation Mono";
    settings.fontBold = true;
    settings.fontSize = 7.5f;
    settings.topLines = 2;
    settings.leftColumn = 3;
    settings.pageHeight = 2.0f;
    return settings;
}

std::string Numbered(int i) {
    std::string line = "T";
    line += std::to_string(i);
    return line;
}

// Line i holds "Ti" for each i in the list of ranges, the others are empty.
HelpText TextAt(std::initializer_list<std::pair<int, int>> ranges) {
    HelpText help;
    for (auto [from, to] : ranges)
        for (int i = from; i <= to; ++i) help.lines[static_cast<std::size_t>(i)] = Numbered(i);
    return help;
}

std::vector<std::string> Page(std::initializer_list<std::string> lines) { return lines; }
std::vector<std::string> TextLines(int from, int to) {
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back(Numbered(i));
    return lines;
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class HelpPrint : public ::testing::Test {
protected:
    void Print(const HelpText& help) {
        printer.expectedColumn = 4;
        PrintHelpText(help, SmallPages(), kClosing, printer);
    }
    RecordingPrinter printer;
};

TEST(HelpClosing, LineJoinsTitleNoticeAndDate) {
    EXPECT_EQ(HelpClosingLine("KALU-32", "13.12.2026"), kClosing);
}

TEST_F(HelpPrint, ShortTextGetsTheClosingLine) {
    Print(TextAt({{1, 3}}));
    EXPECT_EQ(printer.font, "Liberation Mono bold 7.500000");
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0], Page({"", "", "T1", "T2", "T3", "", "", "", "", kClosing}));
    EXPECT_TRUE(printer.ended);
}

TEST_F(HelpPrint, FullPagesBreakAfterFourteenTextLines) {
    Print(TextAt({{1, 30}}));
    ASSERT_EQ(printer.pages.size(), 3u);
    EXPECT_EQ(printer.pages[0], Join({"", ""}, TextLines(1, 14)));
    EXPECT_EQ(printer.pages[1], Join({"", ""}, TextLines(15, 28)));
    EXPECT_EQ(printer.pages[2], Join(Join({"", ""}, TextLines(29, 30)), {"", "", "", "", kClosing}));
}

TEST_F(HelpPrint, GapNearThePageEndStartsTheNextPageWithoutItsFirstTwoLines) {
    // Lines 12 and 13 are empty; at line 12 the position 13/8 inch is past 2 - 4/8.
    Print(TextAt({{1, 11}, {14, 20}}));
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[0], Join({"", ""}, TextLines(1, 11)));
    EXPECT_EQ(printer.pages[1], Join(Join({"", ""}, TextLines(14, 20)), {"", "", "", "", kClosing}));

    // Higher up the page the same gap is printed as it stands.
    RecordingPrinter early;
    early.expectedColumn = 4;
    PrintHelpText(TextAt({{1, 3}, {6, 8}}), SmallPages(), kClosing, early);
    EXPECT_EQ(early.pages[0], Page({"", "", "T1", "T2", "T3", "", "", "T6", "T7", "T8", "", "", "", "", kClosing}));
}

TEST_F(HelpPrint, FiveEmptyLinesEndTheText) {
    // Seven empty lines between two paragraphs: the second one is never printed.
    Print(TextAt({{1, 2}, {10, 12}}));
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0], Page({"", "", "T1", "T2", "", "", "", "", kClosing}));
}

TEST_F(HelpPrint, ClosingLineWaitsForRoomOnTheNextPage) {
    // After line 12 there is no room for five more lines: empty lines are printed until the page
    // breaks, and the closing block comes on the next page.
    Print(TextAt({{1, 12}}));
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[0], Join(Join({"", ""}, TextLines(1, 12)), {"", ""}));
    EXPECT_EQ(printer.pages[1], Page({"", "", "", "", "", "", "", kClosing}));
}

TEST_F(HelpPrint, TextWithoutAnEndHasNoClosingLine) {
    HelpPrintSettings tall = SmallPages();
    tall.pageHeight = 100;
    printer.expectedColumn = 4;
    PrintHelpText(TextAt({{1, 384}}), tall, kClosing, printer);
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages[0], Join({"", ""}, TextLines(1, 380)));
    EXPECT_TRUE(printer.ended);
}

TEST_F(HelpPrint, PrinterFailureEndsWithoutEndingTheDocument) {
    printer.failOnNewPage = true;
    EXPECT_THROW(Print(TextAt({{1, 30}})), PrintFailure);
    EXPECT_FALSE(printer.ended);
}

}  // namespace
}  // namespace kalu
