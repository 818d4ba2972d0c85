// Which language the user's settings ask for: LANGUAGE first, then LC_ALL, LC_MESSAGES, LANG;
// German unless the first one set is English.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/language.h"

namespace kalu {
namespace {

// Each case lists only the variables that are set, and any name missing from the map reads as
// unset. For example, LANG=en_US.UTF-8 with LC_MESSAGES=de_DE.UTF-8 gives German, because
// LC_MESSAGES is looked at before LANG.
TEST(LanguageOfEnvironment, FollowsTheFirstVariableSet) {
    struct Case {
        std::map<std::string, std::string> environment;
        Language expected;
    };
    const Case cases[] = {
        {{}, Language::German},
        {{{"LANG", "C.UTF-8"}}, Language::German},
        {{{"LANG", "POSIX"}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_GB"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "eo.UTF-8"}}, Language::German},             // Esperanto is no English
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, Language::English},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, Language::English},  // set but empty: not set
    };
    for (const Case& c : cases) {
        std::string described;
        // std::map keeps the names sorted, so a case prints the same way every time, such as
        // "LANG=de_DE.UTF-8 LC_ALL=en_US.UTF-8 ". SCOPED_TRACE then shows which case failed.
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        SCOPED_TRACE(described);
        // The lambda answers the way getenv does, with nullptr for a name that is not set. The
        // pointer it returns points into the case's own map, which outlives the call.
        const auto read = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(LanguageOfEnvironment(read), c.expected);
    }
}

// Names match exactly: "EN" in capitals, unknown codes and the empty string all give no language.
TEST(LanguageNamed, KnowsDeAndEn) {
    EXPECT_EQ(LanguageNamed("de"), Language::German);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_FALSE(LanguageNamed("EN"));
    EXPECT_FALSE(LanguageNamed("fr"));
    EXPECT_FALSE(LanguageNamed(""));
}

// Automatic follows whatever the settings say, and a fixed choice overrides them in both
// directions.
TEST(ChosenLanguage, AChoiceHoldsOverTheSettings) {
    // Both readers answer only for LANG, so every other variable counts as unset.
    const auto english = [](const char* name) -> const char* { return std::string_view(name) == "LANG" ? "en_US.UTF-8" : nullptr; };
    const auto german = [](const char* name) -> const char* { return std::string_view(name) == "LANG" ? "de_DE.UTF-8" : nullptr; };
    EXPECT_EQ(ChosenLanguage(LanguageChoice::Automatic, english), Language::English);
    EXPECT_EQ(ChosenLanguage(LanguageChoice::Automatic, german), Language::German);
    EXPECT_EQ(ChosenLanguage(LanguageChoice::German, english), Language::German);
    EXPECT_EQ(ChosenLanguage(LanguageChoice::English, german), Language::English);
}

}  // namespace
}  // namespace kalu
