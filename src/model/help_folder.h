#pragma once

#include <string>

#include "model/language.h"

namespace kalu {

// The folder of the help and manual files in a language: the data folder for German, its "en"
// folder for English when there is one (else the German files are shown).
std::string HelpFolder(const std::string& dataDirectory, Language language);

}  // namespace kalu
