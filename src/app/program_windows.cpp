#include "app/program_windows.h"

#include "ui/config/config_window.h"
#include "ui/design/design_window.h"
#include "ui/heat_up/heat_up_window.h"
#include "ui/help/help_window.h"
#include "ui/help/picture_window.h"
#include "ui/overview/overview_window.h"

namespace kalu::app {

void RegisterProgramWindows(ui::WindowRegistry& windows, Project& project, Session& session, ui::Dialogs& dialogs,
                            const std::string& programDirectory) {
    using ui::WindowKind;
    const std::string directory = programDirectory;
    windows.SetFactory(WindowKind::Configuration,
                       [&, directory] { return new ui::ConfigWindow(project, session, dialogs, windows, directory); });
    windows.SetFactory(WindowKind::Help, [&] { return new ui::HelpWindow(project, session, dialogs); });
    windows.SetFactory(WindowKind::Design,
                       [&, directory] { return new ui::DesignWindow(project, session, dialogs, windows, directory); });
    windows.SetFactory(WindowKind::Overview,
                       [&, directory] { return new ui::OverviewWindow(project, session, dialogs, windows, directory); });
    windows.SetFactory(WindowKind::HeatUp,
                       [&, directory] { return new ui::HeatUpWindow(project, session, dialogs, windows, directory); });
    windows.SetFactory(WindowKind::Picture, [&] { return new ui::PictureWindow(project, session, dialogs); });
}

}  // namespace kalu::app
