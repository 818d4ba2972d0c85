// What kalu32 answers before any window system: help, version, and no display, in the language
// in use.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/command_line_answers.h"
#include "model/texts.h"
#include "test_support.h"

namespace kalu::app {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    std::optional<int> exitStatus;  // nullopt: the windows start
    const char* says;               // the start of what it prints
    Language language = Language::German;
};

TEST(AnswerBeforeWindows, HelpVersionAndAMissingDisplay) {
    const Case cases[] = {
        {"help without a display", {"--help"}, {}, 0, "Aufruf: kalu32 [PROJEKT]"},
        {"short help", {"-h"}, {{"DISPLAY", ":0"}}, 0, "Aufruf: kalu32 [PROJEKT]"},
        {"version without a display", {"--version"}, {}, 0, "kalu32 "},
        {"no display at all", {"/p/Projekt.dr"}, {}, 1, "kalu32: keine grafische Anzeige"},
        {"empty DISPLAY", {}, {{"DISPLAY", ""}}, 1, "kalu32: keine grafische Anzeige"},
        {"X11", {"/p/Projekt.dr"}, {{"DISPLAY", ":0"}}, std::nullopt, ""},
        {"Wayland", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt, ""},
        {"xcb asked for on Wayland only", {}, {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}, 1,
         "kalu32: keine grafische Anzeige"},
        {"offscreen needs none", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt, ""},
        {"platform on the command line", {"-platform", "offscreen"}, {}, std::nullopt, ""},
        {"help in English", {"--help"}, {}, 0, "Usage: kalu32 [PROJECT]\nKALU-32 designs", Language::English},
        {"no display in English", {}, {}, 1, "kalu32: no graphical display (DISPLAY and WAYLAND_DISPLAY are empty)",
         Language::English},
    };
    for (const Case& c : cases) {
        const kalu::test::LanguageScope scope(c.language);
        const auto answer = AnswerBeforeWindows(c.arguments, [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        ASSERT_EQ(answer.has_value(), c.exitStatus.has_value()) << c.name;
        if (!answer) continue;
        EXPECT_EQ(answer->exitStatus, *c.exitStatus) << c.name;
        const std::string& text = answer->exitStatus == 0 ? answer->out : answer->err;
        EXPECT_EQ(text.rfind(c.says, 0), 0u) << c.name << ": " << text;
        // One line for the missing display, ending with its newline.
        if (answer->exitStatus != 0) {
            EXPECT_EQ(text.find('\n'), text.size() - 1) << c.name;
        }
    }
}

}  // namespace
}  // namespace kalu::app
