#pragma once

#include <string>

#include "model/project.h"
#include "ui/common/dialogs.h"
#include "ui/common/window_registry.h"
#include "window_logic/session.h"

namespace kalu::app {

// Tells the registry how to make each of the program's secondary windows, on the one project,
// session and dialogs of the program run.
void RegisterProgramWindows(ui::WindowRegistry& windows, Project& project, Session& session, ui::Dialogs& dialogs,
                            const std::string& programDirectory);

}  // namespace kalu::app
