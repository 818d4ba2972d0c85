#pragma once

#include <QtGlobal>
#include <string>

#include "model/project.h"
#include "ui/common/dialogs.h"
#include "ui/common/window_registry.h"
#include "window_logic/session.h"

namespace kalu::ui {

// Help files that F1 opens.
inline constexpr const char* kMainHelpFile = "1_Info.hlp";
inline constexpr const char* kHeatExchangerHelpFile = "2_Wärmeübertrager.hlp";

// Shows the help viewer with fileName from the help folder of the language in use (HelpFolder).
// A viewer that shows another file is unloaded first, so that it loads the new one.
// With a section, the viewer loads anew and shows the text from the first line that starts with
// it.
void ShowHelpFile(Session& session, WindowRegistry& windows, const std::string& programDirectory,
                  const std::string& fileName, const std::string& section = {});

// The manual menu: lets the user pick a help or manual file of the help folder. A help
// file (".hlp") is shown in the viewer, a picture (".bmp") in the picture window; any other name
// is shown when the viewer is closed and otherwise only brings it to the front.
void ChooseManual(const Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows,
                  const std::string& programDirectory);

// Translated in the context of the main window, whose menu asks for the file.
inline constexpr const char* kManualFilter = QT_TRANSLATE_NOOP("kalu::ui::MainWindow", "Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p");
inline constexpr const char* kManualPattern = "?_*.??p";

}  // namespace kalu::ui
