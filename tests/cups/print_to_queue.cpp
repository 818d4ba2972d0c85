// print-to-queue: prints the design sheet of heat exchanger 1 of the example project and the
// help text 1_Info.hlp to a print queue of the system, through the windows' own print buttons.
//   print-to-queue PROGRAM_DIR QUEUE      prints both; exit 0 when both print dialogs were used
//   print-to-queue --inked PAGE.png       exit 0 when the page image holds a window image: ink
//                                         on it, in a box of the window's proportions
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <iostream>

#include "model/project_file.h"
#include "model/startup_files.h"
#include "scripted_dialogs.h"
#include "ui/common/help_request.h"
#include "ui/common/qt_text.h"
#include "ui/design/design_window.h"
#include "ui/help/help_window.h"

namespace {

using namespace kalu;

bool ClickPrint(QWidget* window) {
    if (!window || !QTest::qWaitForWindowActive(window)) return false;
    auto* print = window->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
    if (!print) return false;
    QTest::mouseClick(print, Qt::LeftButton);
    return true;
}

int PrintBoth(const std::string& programDirectory, const QString& queue) {
    Project project;
    project.Titel = "KALU-32";
    if (auto failure = ReadPropertyTables(project, programDirectory)) {
        std::cerr << failure->Message(kStartupOpenFailure) << "\n";
        return 1;
    }
    project.file.OpenPath = JoinPath(programDirectory, "Beispiel.dr");
    if (auto failure = ReadProject(project)) {
        std::cerr << failure->Message(kProjectOpenFailure) << "\n";
        return 1;
    }
    Session session;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerText(QStringLiteral("queue:") + queue);
    dialogs.AnswerText(QStringLiteral("queue:") + queue);
    ui::WindowRegistry windows;
    windows.SetFactory(ui::WindowKind::Design,
                       [&] { return new ui::DesignWindow(project, session, dialogs, windows, programDirectory); });
    windows.SetFactory(ui::WindowKind::Help, [&] { return new ui::HelpWindow(project, session, dialogs); });

    session.SelectedWt = 1;
    const bool design = ClickPrint(windows.Show(ui::WindowKind::Design));
    ui::ShowHelpFile(session, windows, programDirectory, ui::kMainHelpFile);
    const bool help = ClickPrint(windows.Loaded(ui::WindowKind::Help));
    if (!design || !help || dialogs.pendingAnswers() != 0) {
        std::cerr << "print-to-queue: the print buttons were not reached\n";
        return 1;
    }
    return 0;
}

int CheckInked(const QString& pagePath) {
    const QImage page(pagePath);
    if (page.isNull()) {
        std::cerr << "print-to-queue: cannot read " << ui::U(pagePath) << "\n";
        return 1;
    }
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 250) inked |= QRect(x, y, 1, 1);
    // The design window's client area is 11760 x 10815 twips.
    const double ratio = inked.isEmpty() ? 0 : double(inked.width()) / inked.height();
    std::cout << "inked area " << inked.width() << " x " << inked.height() << ", ratio " << ratio << "\n";
    return ratio > 1.05 && ratio < 1.13 && inked.width() > page.width() / 2 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--inked")) return CheckInked(args[2]);
    if (args.size() == 3) return PrintBoth(ui::U(args[1]), args[2]);
    std::cerr << "usage: print-to-queue PROGRAM_DIR QUEUE | print-to-queue --inked PAGE.png\n";
    return 2;
}
