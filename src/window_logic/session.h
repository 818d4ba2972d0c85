#pragma once

#include <string>

#include "model/types.h"

namespace kalu {

// Window positions and sizes in twips, kept for the program run only; 0 = not remembered.
struct WindowSettings {
    int DesignLeft = 0, DesignTop = 0;
    int OverviewHeight = 0, OverviewLeft = 0, OverviewTop = 0;
    int HelpHeight = 0, HelpWidth = 0, HelpLeft = 0, HelpTop = 0;
    Single HelpFontSize = 0;
};

// What the windows of one program run hand each other besides the project: it lives as long as
// the program and is never saved.
struct Session {
    // The slot chosen in the overview; the design window shows it when it is next activated.
    Int16 SelectedWt = 0;
    // The help text or picture asked for last; the help and picture windows show it.
    std::string HelpFile;
    WindowSettings windows;
};

}  // namespace kalu
