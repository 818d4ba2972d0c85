#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_messages.h"
#include "model/file_error.h"
#include "model/help_text.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

std::string Lines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    return text;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

void ExpectAllEmpty(const HelpText& help, int from, int to) {
    for (int i = from; i <= to; ++i) EXPECT_EQ(help.lines[static_cast<std::size_t>(i)], "") << "line " << i;
}

TEST(HelpText, ShortFileEndsWithFourEmptyLines) {
    const HelpText help = BuildHelpText(Lines(1, 10));
    EXPECT_EQ(help.display, "Zeile 1\nZeile 2\nZeile 3\nZeile 4\nZeile 5\nZeile 6\nZeile 7\nZeile 8\n"
                            "Zeile 9\nZeile 10\n\n\n\n\n");
    EXPECT_EQ(help.lines[10], "Zeile 10");
    ExpectAllEmpty(help, 0, 0);
    ExpectAllEmpty(help, 11, 384);
}

TEST(HelpText, OnlyTheFirst380LinesAreUsed) {
    const HelpText help = BuildHelpText(Lines(1, 500));
    std::string shown;
    for (int i = 1; i <= 380; ++i) shown += "Zeile " + std::to_string(i) + "\n";
    EXPECT_EQ(help.display, shown);
    EXPECT_EQ(help.lines[380], "Zeile 380");
    ExpectAllEmpty(help, 381, 384);
}

TEST(HelpText, EmptyFileShowsFourEmptyLines) {
    const HelpText help = BuildHelpText("");
    EXPECT_EQ(help.display, "\n\n\n\n");
    ExpectAllEmpty(help, 0, 384);
}

TEST(HelpText, LongRunsOfEmptyLinesShowAsFourButAreKept) {
    const HelpText help = BuildHelpText("Absatz 1\r\n" + Repeat("\r\n", 7) + "Absatz 2\r\n");
    EXPECT_EQ(help.display, "Absatz 1\n\n\n\n\nAbsatz 2\n\n\n\n\n");
    ExpectAllEmpty(help, 2, 8);
    EXPECT_EQ(help.lines[9], "Absatz 2");

    // Four empty lines in a row are shown as they are.
    EXPECT_EQ(BuildHelpText("a\n\n\n\n\nb").display, "a\n\n\n\n\nb\n\n\n\n\n");
}

TEST(HelpText, LineEndsAndCharacterSets) {
    // LF alone and CR alone end lines too; a Windows-1252 file is decoded, blanks stay.
    const HelpText help = BuildHelpText("erste\nzweite\rdritte\r\n  W\xE4rme  ");
    EXPECT_EQ(help.lines[1], "erste");
    EXPECT_EQ(help.lines[2], "zweite");
    EXPECT_EQ(help.lines[3], "dritte");

    test::TempDir dir;
    test::WriteBytes(dir.File("1_Info.hlp"), "  W\xE4rme  \r\n\xC3\xBC");
    EXPECT_EQ(LoadHelpText(dir.File("1_Info.hlp")).lines[1], "  W\xC3\xA4rme  ");
    test::WriteBytes(dir.File("2_x.hlp"), "  W\xC3\xA4rme\r\n");
    EXPECT_EQ(LoadHelpText(dir.File("2_x.hlp")).lines[1], "  W\xC3\xA4rme");
}

TEST(HelpText, BinaryAndVeryLongLinesAreRead) {
    std::string binary;
    for (int i = 0; i < 5000; ++i) binary += static_cast<char>(i * 37 % 256);
    const HelpText help = BuildHelpText(binary);
    EXPECT_FALSE(help.display.empty());

    const std::string longLine(1 << 20, 'x');
    const HelpText wide = BuildHelpText(longLine + "\r\nkurz\r\n");
    EXPECT_EQ(wide.lines[1].size(), longLine.size());
    EXPECT_EQ(wide.lines[2], "kurz");
}

TEST(HelpText, MissingFileNamesThePath) {
    test::TempDir dir;
    try {
        LoadHelpText(dir.File("fehlt.hlp"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Message(kStartupOpenFailure),
                  "Fehler beim Oeffnen von " + dir.File("fehlt.hlp") + ": Datei nicht gefunden");
    }
}

// The whole text with every run of blanks and line ends made one blank, so a phrase can be found
// across a line break.
std::string Flowing(const HelpText& help) {
    std::istringstream words(help.display);
    std::string word, text;
    while (words >> word) text += (text.empty() ? "" : " ") + word;
    return text;
}

class BundledHelpText : public ::testing::TestWithParam<const char*> {};

// Everything of a bundled text is shown and printed: it fits into 380 lines, its lines fit the
// viewer and the page, and no five empty lines end the printout early.
TEST_P(BundledHelpText, IsShownAndPrintedWhole) {
    const std::string path = JoinPath(test::ExecutableDirectory(), GetParam());
    const std::string bytes = test::ReadBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    const HelpText help = LoadHelpText(path);

    int last = kHelpLinesUsed;
    while (last > 0 && help.lines[static_cast<std::size_t>(last)].empty()) --last;
    EXPECT_LT(last, kHelpLinesUsed - 5) << "the text reaches the end of what the viewer reads";
    int emptyRun = 0;
    for (int i = 1; i <= last; ++i) {
        const std::string& line = help.lines[static_cast<std::size_t>(i)];
        EXPECT_LT(line.size(), 100u) << "line " << i;
        emptyRun = line.empty() ? emptyRun + 1 : 0;
        EXPECT_LT(emptyRun, 5) << "line " << i << " ends the printed text";
    }
}

INSTANTIATE_TEST_SUITE_P(Data, BundledHelpText,
                         ::testing::Values("1_Info.hlp", "2_Wärmeübertrager.hlp", "3_Handbuch.hlp", "en/1_Info.hlp",
                                           "en/2_Wärmeübertrager.hlp", "en/3_Handbuch.hlp"));

HelpText BundledHelp(const std::string& name) { return LoadHelpText(JoinPath(test::ExecutableDirectory(), name)); }

// A section heading: at the start of the line, in capitals, without a lower-case letter
// ("WARNUNGEN", "10  AUFHEIZUNG: DAS RECHENMODELL").
bool IsHeading(const std::string& line) {
    if (line.empty() || line[0] == ' ') return false;
    int capitalsInRow = 0, mostInRow = 0;
    for (const char c : line) {
        if (c >= 'a' && c <= 'z') return false;
        capitalsInRow = c >= 'A' && c <= 'Z' ? capitalsInRow + 1 : 0;
        mostInRow = std::max(mostInRow, capitalsInRow);
    }
    return mostInRow >= 3;
}

// The number in front of each heading ("10" for "10  AUFHEIZUNG..."; "" when it has none).
std::vector<std::string> HeadingNumbers(const HelpText& help) {
    std::vector<std::string> numbers;
    for (const std::string& line : help.lines)
        if (IsHeading(line)) numbers.push_back(line.substr(0, line.find_first_not_of("0123456789")));
    return numbers;
}

TEST(BundledHelpText, HeadingsAreFoundAsSuch) {
    EXPECT_TRUE(IsHeading("AUFHEIZUNG"));
    EXPECT_TRUE(IsHeading("10  AUFHEIZUNG: DAS RECHENMODELL"));
    EXPECT_TRUE(IsHeading("KALU-32   ROHRWÄRMEÜBERTRAGER IN SPEICHER"));
    EXPECT_FALSE(IsHeading("Di <-> De ??"));
    EXPECT_FALSE(IsHeading("  F1            Hilfe"));
    EXPECT_FALSE(IsHeading("=========="));
    EXPECT_FALSE(IsHeading("PG 30 % etwa -13 °C"));
}

class EnglishHelpText : public ::testing::TestWithParam<const char*> {};

// The English text has the German one's sections, numbered alike, so each part of the program
// and the manual's references find theirs.
TEST_P(EnglishHelpText, HasTheGermanSections) {
    const std::vector<std::string> german = HeadingNumbers(BundledHelp(GetParam()));
    EXPECT_GE(german.size(), 8u) << GetParam();
    EXPECT_EQ(HeadingNumbers(BundledHelp(std::string("en/") + GetParam())), german) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Data, EnglishHelpText,
                         ::testing::Values("1_Info.hlp", "2_Wärmeübertrager.hlp", "3_Handbuch.hlp"));

// F1 in the heat-up window shows the first line that starts with its section's name, matching
// case: the heading, not an earlier "Aufheizung" or "Heat-up" in the text.
TEST(SectionLine, FirstLineStartingWithTheSectionMatchingCase) {
    EXPECT_EQ(SectionLine("Die Aufheizung\nAUFHEIZUNG\nText\n", "AUFHEIZUNG"), 1);
    EXPECT_EQ(SectionLine("x AUFHEIZUNG\nText\nAUFHEIZUNG:\n", "AUFHEIZUNG"), 2);
    EXPECT_EQ(SectionLine("AUFHEIZUNG", "AUFHEIZUNG"), 0);
    EXPECT_FALSE(SectionLine("Aufheizung\n", "AUFHEIZUNG"));
    EXPECT_FALSE(SectionLine("AUFHEIZUNG\n", ""));
}

TEST(BundledHelpText, HeatUpSectionIsFoundAtItsHeading) {
    for (const auto& [file, section] : {std::pair{"2_Wärmeübertrager.hlp", "AUFHEIZUNG"},
                                        std::pair{"en/2_Wärmeübertrager.hlp", "HEAT-UP"}}) {
        const HelpText help = BundledHelp(file);
        const auto line = SectionLine(help.display, section);
        ASSERT_TRUE(line) << file;
        std::istringstream shown(help.display);
        std::string heading;
        for (int i = 0; i <= *line; ++i) std::getline(shown, heading);
        EXPECT_TRUE(IsHeading(heading)) << file << ": " << heading;
    }
}

TEST(BundledHelpText, HeatExchangerHelpExplainsEveryMessage) {
    for (const auto& [file, language] : {std::pair{"2_Wärmeübertrager.hlp", Language::German},
                                         std::pair{"en/2_Wärmeübertrager.hlp", Language::English}}) {
        const std::string text = Flowing(LoadHelpText(JoinPath(test::ExecutableDirectory(), file)));
        for (const std::string& message : calc::message::AllMessages(language))
            EXPECT_NE(text.find(message), std::string::npos) << file << ": " << message;
    }
}

}  // namespace
}  // namespace kalu
