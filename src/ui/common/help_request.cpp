#include "ui/common/help_request.h"

#include <QCoreApplication>

#include "model/help_folder.h"
#include "model/join_path.h"
#include "model/texts.h"
#include "ui/common/qt_text.h"
#include "window_logic/caption.h"

namespace kalu::ui {

void ShowHelpFile(Session& session, WindowRegistry& windows, const std::string& programDirectory,
                  const std::string& fileName, const std::string& section) {
    const std::string path = JoinPath(HelpFolder(programDirectory, LanguageInUse()), fileName);
    if (session.HelpFile != path || !section.empty()) windows.Unload(WindowKind::Help);
    session.HelpSection = section;
    session.HelpFile = path;
    windows.Show(WindowKind::Help);
}

void ChooseManual(const Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows,
                  const std::string& programDirectory) {
    const auto translated = [](const char* text) { return U(QCoreApplication::translate("kalu::ui::MainWindow", text)); };
    const auto chosen = dialogs.ChooseFileToOpen({logic::Caption(project, translated(QT_TRANSLATE_NOOP("kalu::ui::MainWindow", "Handbuch"))),
                                                  JoinPath(HelpFolder(programDirectory, LanguageInUse()), kManualPattern),
                                                  translated(kManualFilter)});
    if (!chosen) return;
    const std::string& path = *chosen;
    const QString ending = Q(path).right(3).toUpper();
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
