// The name a save dialog's answer becomes: the ending added where it is missing, a file under the
// completed name asked about with "Nein" as the default, and a name the file system refuses to
// look up passed on for the save to report, never an end of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "window_logic/file_commands.h"

namespace kalu::logic {
namespace {

class AnsweringQuestions : public Questions {
public:
    explicit AnsweringQuestions(bool yes) : yes_(yes) {}
    void Tell(const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string& text, const std::string&, YesMeans means) override {
        asked.push_back(text);
        meanings.push_back(means);
        return yes_;
    }
    std::optional<std::string> AskText(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> ChooseFileToOpen(const FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFileToSave(const FileRequest&) override { return std::nullopt; }

    std::vector<std::string> asked;
    std::vector<YesMeans> meanings;

private:
    bool yes_;
};

TEST(CompletedSaveName, AddsTheEndingAndAsksBeforeReplacingUnderIt) {
    test::TempDir dir;
    test::WriteBytes(dir.File("da.csv"), "x");
    struct Case {
        std::string chosen;
        bool yes;
        std::optional<std::string> name;
        bool asks;
    };
    const Case cases[] = {
        {dir.File("neu"), false, dir.File("neu.csv"), false},
        {dir.File("neu.CSV"), false, dir.File("neu.CSV"), false},  // the dialog asked already
        {dir.File("da"), false, std::nullopt, true},
        {dir.File("da"), true, dir.File("da.csv"), true},
        // Too long for the file system once completed: no question, and the save says why.
        {dir.File(std::string(253, 'n')), false, dir.File(std::string(253, 'n') + ".csv"), false},
    };
    for (const Case& c : cases) {
        AnsweringQuestions questions(c.yes);
        EXPECT_EQ(CompletedSaveName(c.chosen, ".csv", questions, "CSV speichern"), c.name) << c.chosen;
        EXPECT_EQ(questions.asked.size(), c.asks ? 1u : 0u) << c.chosen;
        if (c.asks) {
            EXPECT_EQ(questions.meanings[0], YesMeans::Loss);
        }
    }
}

}  // namespace
}  // namespace kalu::logic
