#pragma once

namespace kalu::ui {

// Loads Qt's German translation so its own buttons and dialogs read "Ja", "Nein", "Abbrechen".
// False when the translation is not installed; Qt then stays English.
bool InstallGermanQtTexts();

}  // namespace kalu::ui
