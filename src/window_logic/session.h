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
    // The slot the heat-up window is opened for; set by the window or menu that opens it.
    Int16 HeatUpWt = 0;
    // The range the heat-up window last calculated, and its slot (0 for none): the design report
    // uses it for that slot instead of the window's defaults.
    Int16 HeatUpRangeWt = 0;
    double HeatUpFrom = 0, HeatUpTo = 0;
    // The help text or picture asked for last; the help and picture windows show it.
    std::string HelpFile;
    // The line the help viewer shows first when it loads; "" for the top. Taken once.
    std::string HelpSection;
    WindowSettings windows;
};

}  // namespace kalu
