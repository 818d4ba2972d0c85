#pragma once

#include <string>

#include "model/project.h"
#include "ui/common/window_registry.h"

namespace kalu::ui {

// Help files that F1 opens.
inline constexpr const char* kMainHelpFile = "1_Info.hlp";
inline constexpr const char* kHeatExchangerHelpFile = "2_Wärmeübertrager.hlp";

// Shows the help viewer with fileName from the program directory. A viewer that shows another
// file is unloaded first, so that it loads the new one.
void ShowHelpFile(Project& project, WindowRegistry& windows, const std::string& programDirectory,
                  const std::string& fileName);

}  // namespace kalu::ui
