// The program's windows as a native Wayland client (run through on-weston, without an X display):
// the main window, the design window, a message box and the heat-up window open and are shown by
// the compositor, which places them itself.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <filesystem>

#include "app/program_windows.h"
#include "model/join_path.h"
#include "model/startup_files.h"
#include "test_support.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/qt_text.h"
#include "ui/main/main_window.h"

namespace kalu::ui {

class WaylandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowsOpenNatively() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        test::TempDir dir;
        for (const char* name : {kConfigurationFile, kFluidTableFile, kMaterialTableFile, "Beispiel.dr"})
            std::filesystem::copy_file(JoinPath(test::ExecutableDirectory(), name), dir.File(name));
        Project project;
        Session session;
        QtDialogs dialogs(dir.path().string());
        WindowRegistry windows;
        app::RegisterProgramWindows(windows, project, session, dialogs, dir.path().string());
        MainWindow main(project, session, dialogs, windows, dir.path().string());
        QVERIFY(main.Start({Q(dir.File("Beispiel.dr"))}));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        session.SelectedWt = 2;
        QWidget* design = windows.Show(WindowKind::Design);
        QVERIFY(design);
        QVERIFY(QTest::qWaitForWindowExposed(design));
        // Shown without the focus (the headless compositor has no keyboard), it shows its slot.
        QTRY_COMPARE(design->windowTitle(), QStringLiteral("KALU-32      Auslegung      Beispiel"));
        QVERIFY(!design->findChild<QLabel*>(QStringLiteral("lblPhi"))->text().trimmed().isEmpty());

        session.HeatUpWt = 2;
        QWidget* heatUp = windows.Show(WindowKind::HeatUp);
        QVERIFY(heatUp);
        QVERIFY(QTest::qWaitForWindowExposed(heatUp));
        QTRY_VERIFY(heatUp->windowTitle().contains(QStringLiteral("Aufheizung")));

        // A message box blocks until closed: a timer closes it once the compositor shows it.
        bool boxShown = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
            boxShown = box->text() == QStringLiteral("Meldung unter Wayland");
            box->accept();
        });
        closer.start(50);
        QTimer::singleShot(10000, &closer, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        dialogs.Tell("Meldung unter Wayland", "KALU-32");
        QVERIFY(boxShown);
        windows.UnloadChildren();
    }
};

}  // namespace kalu::ui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kalu::ui::WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_test.moc"
