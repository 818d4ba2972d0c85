// The windows at 200 % on a 1366 x 768 laptop (an offscreen screen of that size, scale 2): each
// opens within the screen, is drawn at twice its pixels, and the program icon has a drawing of
// each size a theme asks for at 200 % rather than a smaller one scaled up.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QtTest>
#include <filesystem>

#include "app/program_windows.h"
#include "model/join_path.h"
#include "model/startup_files.h"
#include "test_support.h"
#include "ui/common/qt_text.h"
#include "ui/common/tank_symbol.h"
#include "ui/main/main_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

class HiDpiTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // Copies the configuration, both tables, the example project and a help file from the test
    // executable's directory into the fixture directory. It then registers the program's windows
    // with the window list before any test shows one.
    void init() {
        Begin(Titled());
        for (const char* name : {kConfigurationFile, kFluidTableFile, kMaterialTableFile, "Beispiel.dr", "1_Info.hlp"})
            std::filesystem::copy_file(JoinPath(test::ExecutableDirectory(), name), dir->File(name));
        app::RegisterProgramWindows(*windows, *project, *session, *dialogs, Dir());
    }
    void cleanup() { End(); }

    void everyWindowIsDrawnAtTwiceItsPixelsWithinTheScreen() {
        // The offscreen screen must report a ratio of 2; at any other ratio the size comparisons
        // below would not test 200 %.
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        const QRect area = screen->availableGeometry();
        MainWindow main(*project, *session, *dialogs, *windows, Dir());
        QVERIFY(main.Start({Q(dir->File("Beispiel.dr"))}));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QList<QWidget*> shown{&main};
        // These are set before the loop, so the design, heat-up and help windows open with a
        // selected heat exchanger and a help file.
        session->SelectedWt = session->HeatUpWt = 1;
        session->HelpFile = dir->File("1_Info.hlp");
        for (WindowKind kind : {WindowKind::Design, WindowKind::Overview, WindowKind::HeatUp, WindowKind::Configuration,
                                WindowKind::Help}) {
            QWidget* window = windows->Show(kind);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            shown << window;
        }
        for (QWidget* window : shown) {
            const QString name = window->objectName();
            // Every shown window, the main window included, must lie wholly inside the available
            // area; the object name tells which window failed.
            QVERIFY2(area.contains(window->geometry()), qPrintable(name));
            const QPixmap drawn = window->grab();
            QCOMPARE(drawn.devicePixelRatio(), 2.0);
            // At ratio 2, a 400 x 300 window grabs as an 800 x 600 pixmap.
            QCOMPARE(drawn.size(), window->size() * 2);
        }
        // Closes the child windows before the main window goes out of scope.
        windows->UnloadChildren();
    }

    void theIconHasADrawingForEverySizeAtTwice() {
        const QIcon icon = ProgramIcon();
        int largest = 0;
        // The widest drawing the icon has; 0 for an icon without drawings, which fails every size
        // below.
        for (const QSize& size : icon.availableSizes()) largest = std::max(largest, size.width());
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            // For size 128 the icon needs a 256 x 256 drawing, or a larger one to scale down from,
            // rather than a smaller one scaled up.
            QVERIFY2(icon.availableSizes().contains(QSize(2 * size, 2 * size)) || largest >= 2 * size,
                     qPrintable(QString::number(size)));
            // The requested size at ratio 2 must come out as exactly twice that size in pixels.
            QCOMPARE(icon.pixmap(QSize(size, size), 2.0).size(), QSize(2 * size, 2 * size));
        }
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::HiDpiTest)
#include "hidpi_test.moc"
