#include "ui/common/help_request.h"

#include "model/join_path.h"
#include "ui/common/qt_text.h"
#include "window_logic/caption.h"

namespace kalu::ui {

void ShowHelpFile(Session& session, WindowRegistry& windows, const std::string& programDirectory,
                  const std::string& fileName, const std::string& section) {
    const std::string path = JoinPath(programDirectory, fileName);
    if (session.HelpFile != path || !section.empty()) windows.Unload(WindowKind::Help);
    session.HelpSection = section;
    session.HelpFile = path;
    windows.Show(WindowKind::Help);
}

void ChooseManual(const Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows,
                  const std::string& programDirectory) {
    const auto chosen = dialogs.OpenFile({Q(logic::Caption(project, "Handbuch")),
                                          Q(JoinPath(programDirectory, kManualPattern)), Q(kManualFilter), 4});
    if (!chosen) return;
    const QString ending = chosen->right(3).toUpper();
    const std::string path = U(*chosen);
    if (session.HelpFile != path && ending == QLatin1String("HLP")) windows.Unload(WindowKind::Help);
    session.HelpFile = path;
    if (ending != QLatin1String("BMP")) {
        windows.Show(WindowKind::Help);
        return;
    }
    // The picture window always loads the picture anew.
    windows.Unload(WindowKind::Picture);
    windows.Show(WindowKind::Picture);
}

}  // namespace kalu::ui
