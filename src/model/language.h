#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace kalu {

// The languages the program speaks. German is the program's own; its texts are the reference.
enum class Language { German, English };

// The language of the user's settings: the first language LANGUAGE names, else the one of LC_ALL,
// LC_MESSAGES or LANG, the first of them that is set; English when that is English ("en",
// "en_US.UTF-8", "en_GB"), German otherwise, also for C and POSIX. `environment` reads a variable
// (std::getenv), nullptr or "" for one that is not set.
Language LanguageOfEnvironment(const std::function<const char*(const char*)>& environment);

// "de" and "en" as a command line names them; nothing for another text.
std::optional<Language> LanguageNamed(std::string_view name);

// The language the configuration asks for: the one of the settings, or one chosen.
enum class LanguageChoice { Automatic, German, English };

// The language to speak: the chosen one, else the one of the settings (LanguageOfEnvironment).
Language ChosenLanguage(LanguageChoice choice, const std::function<const char*(const char*)>& environment);

// "de" and "en" for a chosen language as the configuration file keeps it, "" for automatic; and
// back, automatic for any other text.
std::string_view LanguageChoiceName(LanguageChoice choice);
LanguageChoice LanguageChoiceNamed(std::string_view name);

}  // namespace kalu
