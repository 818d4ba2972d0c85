#include "model/language.h"

#include <string>

namespace kalu {

namespace {

bool IsEnglish(std::string_view locale) {
    return locale.substr(0, 2) == "en" && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
}

}  // namespace

Language LanguageOfEnvironment(const std::function<const char*(const char*)>& environment) {
    // LANGUAGE is a list of languages by preference, "en:de"; its first one counts.
    if (const char* languages = environment("LANGUAGE"); languages && *languages) {
        const std::string_view list(languages);
        return IsEnglish(list.substr(0, list.find(':'))) ? Language::English : Language::German;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = environment(variable); locale && *locale)
            return IsEnglish(locale) ? Language::English : Language::German;
    return Language::German;
}

std::optional<Language> LanguageNamed(std::string_view name) {
    if (name == "de") return Language::German;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language ChosenLanguage(LanguageChoice choice, const std::function<const char*(const char*)>& environment) {
    switch (choice) {
        case LanguageChoice::German: return Language::German;
        case LanguageChoice::English: return Language::English;
        case LanguageChoice::Automatic: break;
    }
    return LanguageOfEnvironment(environment);
}

std::string_view LanguageChoiceName(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::German: return "de";
        case LanguageChoice::English: return "en";
        case LanguageChoice::Automatic: break;
    }
    return "";
}

LanguageChoice LanguageChoiceNamed(std::string_view name) {
    if (const auto language = LanguageNamed(name))
        return *language == Language::English ? LanguageChoice::English : LanguageChoice::German;
    return LanguageChoice::Automatic;
}

}  // namespace kalu
