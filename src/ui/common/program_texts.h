#pragma once

#include "model/language.h"

namespace kalu::ui {

// Loads Qt's German translation so its own buttons and dialogs read "Ja", "Nein", "Abbrechen".
// False when the translation is not installed; Qt then stays English.
bool InstallGermanQtTexts();

// Makes every text speak `language`: the core's catalogue (model/texts.h), the windows' English
// translation (or Qt's German one for its own dialogs), and the number format. A language chosen
// in the configuration sets the number format of that language; an automatic German leaves the
// user's number settings as they are.
void UseProgramLanguage(Language language, LanguageChoice choice);

}  // namespace kalu::ui
