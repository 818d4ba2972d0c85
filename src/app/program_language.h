#pragma once

#include <functional>
#include <string>

#include "model/language.h"

namespace kalu::app {

// The language kalu32 speaks from its start on: the configuration file's choice (read quietly;
// a missing or broken file counts as automatic), else the settings of the environment.
struct ProgramLanguage {
    Language language;
    LanguageChoice choice;
};
ProgramLanguage LanguageAtStart(const std::string& dataDirectory,
                                const std::function<const char*(const char*)>& environment);

}  // namespace kalu::app
