#include "app/program_language.h"

#include "model/project.h"
#include "model/startup_files.h"

namespace kalu::app {

ProgramLanguage LanguageAtStart(const std::string& dataDirectory,
                                const std::function<const char*(const char*)>& environment) {
    // The start reads the file again and tells of its failures; here only the choice counts.
    Project configuration;
    ReadConfiguration(configuration, dataDirectory);
    return {ChosenLanguage(configuration.LanguageSetting, environment), configuration.LanguageSetting};
}

}  // namespace kalu::app
