#include "ui/common/help_request.h"

#include "model/startup_files.h"

namespace kalu::ui {

void ShowHelpFile(Project& project, WindowRegistry& windows, const std::string& programDirectory,
                  const std::string& fileName) {
    const std::string path = JoinPath(programDirectory, fileName);
    if (project.HelpFile != path) windows.Unload(WindowKind::Help);
    project.HelpFile = path;
    windows.Show(WindowKind::Help);
}

}  // namespace kalu::ui
