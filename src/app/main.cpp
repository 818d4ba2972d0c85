// kalu32: the program. Creates the one project, the dialogs and the main window, which runs the
// start-up; a failed start ends the program with a non-zero status and no window left.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line_answers.h"
#include "app/program_language.h"
#include "app/program_windows.h"
#include "model/file_save.h"
#include "model/install_layout.h"
#include "model/product_name.h"
#include "model/program_directory.h"
#include "model/project.h"
#include "model/project_lock.h"
#include "model/texts.h"
#include "ui/common/program_texts.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/qt_text.h"
#include "ui/common/tank_symbol.h"
#include "ui/common/window_registry.h"
#include "ui/main/main_window.h"

int main(int argc, char** argv) {
    const std::string directory = kalu::DataDirectory();
    const auto language = kalu::app::LanguageAtStart(directory, std::getenv);
    kalu::UseLanguage(language.language);
    if (const auto answer = kalu::app::AnswerBeforeWindows(std::vector<std::string>(argv + 1, argv + argc), std::getenv)) {
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->exitStatus;
    }
    kalu::ReportFileSizeLimitAsError();
    kalu::RemoveHeldLockAtAnyEnd();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kalu::kProductName));
    QApplication::setWindowIcon(kalu::ui::ProgramIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kalu::ui::kDesktopFileName));

    kalu::ui::UseProgramLanguage(language.language, language.choice);

    kalu::Project project;
    kalu::Session session;
    kalu::ui::QtDialogs dialogs(kalu::FallbackProjectFolder(directory));
    kalu::ui::WindowRegistry windows;
    kalu::app::RegisterProgramWindows(windows, project, session, dialogs, directory);

    kalu::ui::MainWindow window(project, session, dialogs, windows, directory);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!window.Start(arguments)) return 1;

    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
