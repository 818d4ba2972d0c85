// The windows in English: the translation built into the program loads, the main menu reads as
// an English user expects, texts translated outside a window's class (the manual's dialog, the
// help section of the heat-up window) come out English too, and every window keeps one control
// per accelerator. German stays as the other window tests see it.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>
#include <filesystem>
#include <map>

#include "app/program_windows.h"
#include "model/join_path.h"
#include "model/startup_files.h"
#include "test_support.h"
#include "ui/common/kalu_window.h"
#include "ui/common/program_texts.h"
#include "ui/common/qt_text.h"
#include "ui/main/main_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

namespace {

// The accelerator of a control's text ("Save &As..." -> 'a'), or none; "&&" is a plain "&".
QChar Accelerator(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Each accelerator of `texts` that more than one of them takes, with those texts.
QStringList SharedAccelerators(const QStringList& texts) {
    std::map<QChar, QStringList> byKey;
    for (const QString& text : texts)
        if (const QChar key = Accelerator(text); !key.isNull()) byKey[key] << text;
    QStringList shared;
    for (const auto& [key, owners] : byKey)
        if (owners.size() > 1) shared << owners.join(QStringLiteral(" / "));
    return shared;
}

QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

}  // namespace

class EnglishWindowsTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> main;
    int helpShown = 0;

    void Trigger(const char* action) { main->findChild<QAction*>(QLatin1String(action))->trigger(); }

private Q_SLOTS:
    void initTestCase() { UseProgramLanguage(Language::English, LanguageChoice::English); }

    void init() {
        Begin(Titled());
        for (const char* name : {kConfigurationFile, kFluidTableFile, kMaterialTableFile, "Beispiel.dr"})
            std::filesystem::copy_file(JoinPath(test::ExecutableDirectory(), name), dir->File(name));
        app::RegisterProgramWindows(*windows, *project, *session, *dialogs, Dir());
        helpShown = 0;
        StandIn(WindowKind::Help, helpShown);
        main = std::make_unique<MainWindow>(*project, *session, *dialogs, *windows, Dir());
        QVERIFY(main->Start({Q(dir->File("Beispiel.dr"))}));
    }
    void cleanup() {
        main.reset();
        End();
    }

    void theTranslationIsBuiltIn() {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("kalu32_en"), QStringLiteral(":/i18n")));
        QVERIFY(!translator.isEmpty());
    }

    void theMainMenuReadsEnglish() {
        QCOMPARE(ActionTexts(main->menuBar()->actions()),
                 (QStringList{"&File", "&Overview", "&Design", "&Heat-up", "&Configure", "&Manual..."}));
        QMenu* file = main->menuBar()->actions().front()->menu();
        QVERIFY(file);
        QCOMPARE(ActionTexts(file->actions()), (QStringList{"&New", "&Open...", "&Save", "Save &As...", "&Data sheet...",
                                                            "&Print data sheet...", "E&xit"}));
    }

    // Texts translated where no window class is at hand: the manual menu's file dialog, the
    // help section that F1 looks for in the heat-up window.
    void textsOutsideTheWindowClassesAreEnglish() {
        dialogs->AnswerCancel();
        Trigger("mnuManual");
        QCOMPARE(dialogs->calls.size(), std::size_t{1});
        QCOMPARE(Q(dialogs->calls.front().file.title), QStringLiteral("KALU-32      Manual"));
        QCOMPARE(Q(dialogs->calls.front().file.filter), QStringLiteral("Help files  *.hlp,  *.bmp|?_*.??p"));

        session->HeatUpWt = 1;
        QWidget* heatUp = windows->Show(WindowKind::HeatUp);
        QVERIFY(heatUp);
        QVERIFY(QTest::qWaitForWindowActive(heatUp));
        QTest::keyClick(heatUp->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpShown, 1);
        QCOMPARE(Q(session->HelpSection), QStringLiteral("HEAT-UP"));
    }

    // Alt+letter reaches one control of a window: its buttons, the labels that lead to a control,
    // group boxes and the menu bar's entries; within each menu its entries.
    void acceleratorsAreUniqueInEveryWindow() {
        session->SelectedWt = session->HeatUpWt = 1;
        QList<QWidget*> shown{main.get()};
        for (WindowKind kind : {WindowKind::Design, WindowKind::Overview, WindowKind::HeatUp, WindowKind::Configuration}) {
            QWidget* window = windows->Show(kind);
            QVERIFY(window);
            shown << window;
        }
        for (QWidget* window : shown) {
            QStringList texts;
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) texts << button->text();
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (label->buddy()) texts << label->text();
            for (const QGroupBox* box : window->findChildren<QGroupBox*>()) texts << box->title();
            if (auto* mainWindow = qobject_cast<QMainWindow*>(window); mainWindow && mainWindow->menuWidget()) {
                texts << ActionTexts(mainWindow->menuBar()->actions());
                for (const QMenu* menu : mainWindow->menuBar()->findChildren<QMenu*>()) {
                    const QStringList shared = SharedAccelerators(ActionTexts(menu->actions()));
                    QVERIFY2(shared.isEmpty(), qPrintable(menu->title() + QStringLiteral(": ") + shared.join(QStringLiteral(", "))));
                }
            }
            const QStringList shared = SharedAccelerators(texts);
            QVERIFY2(shared.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + shared.join(QStringLiteral(", "))));
            QVERIFY2(texts.filter(QLatin1String("&")).size() >= 2, qPrintable(window->objectName()));
        }
        windows->UnloadChildren();
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::EnglishWindowsTest)
#include "english_windows_test.moc"
