// The framework every window uses: twips, colours, fonts, file filters, the cancel button, the
// key preview, activation and the registry of secondary windows.
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/common/bgr_color.h"
#include "ui/common/german_qt_texts.h"
#include "ui/common/kalu_window.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/remembered_position.h"
#include "ui/common/designed_font.h"
#include "ui/common/twips.h"
#include "ui/common/window_registry.h"
#include "window_test_main.h"

namespace kalu::ui {
namespace {

// A window that records what the framework hands it.
class ProbeWindow : public KaluWindow {
public:
    ProbeWindow() {
        SetClientSizeTwips(3000, 1500);
        edit = new QLineEdit(client());
        edit->setGeometry(TwipsRect(120, 120, 2000, 285));
    }
    QLineEdit* edit;
    QString previewed;
    int activations = 0;

protected:
    bool PreviewKey(QKeyEvent* event) override {
        previewed += event->text();
        return event->key() == Qt::Key_X;  // X never reaches the controls
    }
    void Activated() override { ++activations; }
};

}  // namespace

class WindowFrameworkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twipsConvertAtFifteenPerPixel_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("window width") << 11760 << 784;
        QTest::newRow("rounds up from half") << 1568 << 105;
        QTest::newRow("rounds down below half") << 1567 << 104;
        QTest::newRow("off the window") << -2000 << -133;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsConvertAtFifteenPerPixel() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Px(twips), pixels);
    }

    void coloursAreBlueGreenRed() {
        QCOMPARE(BgrColor(0x00C0E0FF), QColor(255, 224, 192));
        QCOMPARE(BgrColor(0x000000FF), QColor(255, 0, 0));
        QCOMPARE(BgrColor(0x00FF0000), QColor(0, 0, 255));
    }

    void designedFontsMapToTheirMetricTwins_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Calibri") << "Calibri" << "Carlito";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("System") << "System" << "Liberation Sans";
        QTest::newRow("Lucida Console") << "Lucida Console" << "DejaVu Sans Mono";
        QTest::newRow("others stay") << "Arial" << "Arial";
    }
    void designedFontsMapToTheirMetricTwins() {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        QCOMPARE(InstalledFamily(designed), installed);
        const QFont font = DesignedFont(designed, 9.75, true);
        QCOMPARE(font.family(), installed);
        QCOMPARE(font.pointSizeF(), 9.75);
        QVERIFY(font.bold());
    }

    void fileFiltersBecomeQtNameFilters() {
        QCOMPARE(QtNameFilter(QStringLiteral("KALU-Dateien  *.dr|*.dr")), QStringLiteral("KALU-Dateien  *.dr (*.dr)"));
        QCOMPARE(QtNameFilter(QStringLiteral("Hilfe|*.hlp|Bilder|*.bmp")), QStringLiteral("Hilfe (*.hlp);;Bilder (*.bmp)"));
    }

    void fileDialogsStartInAnExistingFolder() {
        const QString program = QStringLiteral("/opt/kalu32");
        const QString existing = QDir::tempPath();
        QCOMPARE(DialogStartFolder(existing + QStringLiteral("/*.dr"), program), existing);
        QCOMPARE(DialogStartFolder(existing + QStringLiteral("/Projekt.dr"), program), existing);
        QCOMPARE(DialogStartFolder(QStringLiteral("/gibt/es/nicht/*.dr"), program), program);
        QCOMPARE(DialogStartFolder(QStringLiteral("x.dr"), program), program);
        QCOMPARE(DialogStartFolder(QString(), program), program);
        QCOMPARE(DialogPreselectedName(QStringLiteral("/d/*.dr")), QString());
        QCOMPARE(DialogPreselectedName(QStringLiteral("/d/?_*.??p")), QString());
        QCOMPARE(DialogPreselectedName(QStringLiteral("/d/Projekt.dr")), QStringLiteral("Projekt.dr"));
        QCOMPARE(DialogPreselectedName(QStringLiteral("x.dr")), QStringLiteral("x.dr"));
    }

    void positionsAreKeptInTwipsEachEdgeOnItsOwn() {
        QWidget window;
        window.move(40, 50);
        RestorePosition(window, 0, 1500);
        QCOMPARE(window.pos(), QPoint(40, 100));
        RestorePosition(window, 3000, 0);
        QCOMPARE(window.pos(), QPoint(200, 100));
        int left = 0, top = 0;
        StorePosition(window, left, top);
        QCOMPARE(left, 3000);
        QCOMPARE(top, 1500);
    }

    void qtButtonsSpeakGerman() {
        QVERIFY(InstallGermanQtTexts());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Nein"));
    }

    void cancelButtonLiesOffTheWindowAndEscCloses() {
        ProbeWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QPushButton* cancel = window.cancelButton();
        QCOMPARE(cancel->objectName(), QStringLiteral("cmdExit"));
        QVERIFY(cancel->geometry().right() < 0);
        QCOMPARE(cancel->focusPolicy(), Qt::NoFocus);
        window.edit->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!window.isVisible());
    }

    void keyPreviewSeesKeysBeforeTheControls() {
        ProbeWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.edit->setFocus();
        for (char key : {'a', 'x', 'b'}) QTest::keyClick(window.windowHandle(), key);
        QCOMPARE(window.previewed, QStringLiteral("axb"));
        QCOMPARE(window.edit->text(), QStringLiteral("ab"));
    }

    void activationRefreshesTheWindow() {
        ProbeWindow first, second;
        first.show();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        const int before = first.activations;
        QVERIFY(before >= 1);
        second.show();
        second.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCOMPARE(first.activations, before + 1);

        // Back from a message box or dialog: no switch between the program's windows.
        QDialog box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCOMPARE(first.activations, before + 1);
    }

    void registryLoadsOnFirstShowAndUnloadsInOrder() {
        WindowRegistry registry;
        QStringList closed;
        int created = 0;
        const WindowKind kinds[] = {WindowKind::Design, WindowKind::Overview, WindowKind::HeatUp, WindowKind::Picture,
                                    WindowKind::Help, WindowKind::Configuration};
        for (WindowKind kind : kinds) {
            registry.SetFactory(kind, [&, kind] {
                ++created;
                auto* window = new ProbeWindow;
                window->setObjectName(QString::number(static_cast<int>(kind)));
                window->installEventFilter(new CloseRecorder(&closed, window));
                return window;
            });
            registry.Show(kind);
        }
        QCOMPARE(created, 6);
        QWidget* help = registry.Loaded(WindowKind::Help);
        QCOMPARE(registry.Show(WindowKind::Help), help);  // shown again, not loaded again
        QCOMPARE(created, 6);

        registry.UnloadChildren();
        // configuration, help, picture, heat-up, overview, design
        QCOMPARE(closed, (QStringList{"0", "1", "2", "3", "4", "5"}));
        QVERIFY(!registry.Loaded(WindowKind::Help));
        registry.Show(WindowKind::Help);
        QCOMPARE(created, 7);  // loaded anew after closing

        WindowRegistry empty;
        QVERIFY(!empty.Show(WindowKind::Design));
        empty.UnloadChildren();
    }

private:
    class CloseRecorder : public QObject {
    public:
        CloseRecorder(QStringList* log, QObject* parent) : QObject(parent), log_(log) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Close) *log_ << watched->objectName();
            return false;
        }

    private:
        QStringList* log_;
    };
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::WindowFrameworkTest)
#include "window_framework_test.moc"
