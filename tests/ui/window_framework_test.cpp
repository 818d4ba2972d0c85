// The framework every window uses: twips, colours, fonts, the program's dialogs, the cancel button,
// the key preview, activation and the registry of secondary windows.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/common/bgr_color.h"
#include "ui/common/program_texts.h"
#include "ui/common/kalu_window.h"
#include "ui/common/qt_dialogs.h"
#include "ui/common/qt_text.h"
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

// Runs `answer` on the dialog of type T once it has come up, as a user would.
template <typename T>
void WhenItComes(QObject* context, std::function<void(T*)> answer) {
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answer] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start(10);
}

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

    // A Yes that loses something has No as the default button, which Enter presses, and the stop
    // sign; a harmless one has Yes and no sign. Esc answers No.
    void yesNoBoxesShowWhatYesMeans_data() {
        QTest::addColumn<bool>("loss");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("yes");
        QTest::newRow("loss, Enter") << true << int(Qt::Key_Return) << false;
        QTest::newRow("loss, Esc") << true << int(Qt::Key_Escape) << false;
        QTest::newRow("harmless, Enter") << false << int(Qt::Key_Return) << true;
        QTest::newRow("harmless, Esc") << false << int(Qt::Key_Escape) << false;
    }
    void yesNoBoxesShowWhatYesMeans() {
        QFETCH(bool, loss);
        QFETCH(int, key);
        QFETCH(bool, yes);
        QtDialogs dialogs("/");
        QMessageBox::Icon icon = QMessageBox::Information;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString title, text;
        WhenItComes<QMessageBox>(this, [&](QMessageBox* box) {
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            defaultButton = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(dialogs.AskYesNo("Wirklich?", "Frage", loss ? logic::YesMeans::Loss : logic::YesMeans::Harmless), yes);
        QCOMPARE(icon, loss ? QMessageBox::Critical : QMessageBox::NoIcon);
        QCOMPARE(defaultButton, loss ? QMessageBox::No : QMessageBox::Yes);
        QCOMPARE(title, QStringLiteral("Frage"));
        QCOMPARE(text, QStringLiteral("Wirklich?"));
    }

    // Both file dialogs take a name that does not exist yet, and start in the request's folder
    // with its filter; only the save dialog asks before it names a file that exists.
    void fileDialogsAskBeforeReplacingOnlyWhenSaving_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("name");
        QTest::newRow("open, new name") << false << "neu.dr";
        QTest::newRow("open, existing file") << false << "da.dr";
        QTest::newRow("save, new name") << true << "neu.dr";
        QTest::newRow("save, existing file, No") << true << "da.dr";
    }
    void fileDialogsAskBeforeReplacingOnlyWhenSaving() {
        QFETCH(bool, save);
        QFETCH(QString, name);
        QTemporaryDir folder;
        QFile(folder.filePath(QStringLiteral("da.dr"))).open(QIODevice::WriteOnly);
        QtDialogs dialogs("/opt/kalu32");
        QObject answering;  // ends the answering with the test
        bool savesAs = !save, asked = false;
        QString title, shownFolder, filters;
        WhenItComes<QFileDialog>(&answering, [&](QFileDialog* dialog) {
            savesAs = dialog->acceptMode() == QFileDialog::AcceptSave;
            title = dialog->windowTitle();
            shownFolder = dialog->directory().absolutePath();
            filters = dialog->nameFilters().join(QLatin1String(";;"));
            WhenItComes<QMessageBox>(&answering, [&](QMessageBox* question) {
                asked = true;
                QTest::keyClick(question, Qt::Key_Escape);
            });
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
            if (dialog->isVisible()) dialog->reject();  // No to replacing leaves the dialog open
        });
        const logic::FileRequest request{"Datei", U(folder.path()) + "/*.dr", logic::kProjectFilter};
        const auto chosen = save ? dialogs.ChooseFileToSave(request) : dialogs.ChooseFileToOpen(request);
        const bool replacing = save && name == QLatin1String("da.dr");
        QCOMPARE(asked, replacing);
        QCOMPARE(Q(chosen.value_or("")), replacing ? QString() : folder.filePath(name));
        QCOMPARE(savesAs, save);
        QCOMPARE(title, QStringLiteral("Datei"));
        QCOMPARE(shownFolder, folder.path());
        QCOMPARE(filters, QStringLiteral("KALU-Dateien *.dr (*.dr)"));  // blanks as Qt shows them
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
