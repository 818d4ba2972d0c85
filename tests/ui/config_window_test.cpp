// The configuration window: the directory box, the F2 search and saving the configuration.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "model/install_layout.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "test_support.h"
#include "ui/common/qt_text.h"
#include "ui/config/config_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

class ConfigWindowTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<ConfigWindow> window;
    int helpShown = 0;

    QLineEdit* Box() const { return window->findChild<QLineEdit*>(QStringLiteral("txtPathDruvex")); }
    QString Label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }

    void Open(const std::string& programDirectory) {
        StandIn(WindowKind::Help, helpShown);
        window = std::make_unique<ConfigWindow>(*project, *session, *dialogs, *windows, programDirectory);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private Q_SLOTS:
    void init() {
        Begin(Titled());
        project->DataPath = "/daten/";
    }
    void cleanup() {
        window.reset();
        End();
    }

    void loadShowsTheDirectoryAndTheCaption() {
        Open(dir->path().string());
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Konfigurieren Programmbenutzung"));
        QCOMPARE(Box()->text(), QStringLiteral("/daten/"));
        QCOMPARE(Label("lblMeld"), QString());
        QCOMPARE(window->font().family(), QStringLiteral("Carlito"));
    }

    void typingSetsTheDirectoryAtOnce() {
        Open(dir->path().string());
        Box()->setFocus();
        QCOMPARE(Label("lblHlz"), QStringLiteral("F2 = Pfade"));
        Box()->selectAll();
        QTest::keyClicks(Box(), QStringLiteral("/neu"));
        QCOMPARE(Q(project->DataPath), QStringLiteral("/neu"));
        Box()->clear();
        QCOMPARE(Q(project->DataPath), QString());
        window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->setFocus();
        QCOMPARE(Label("lblHlz"), QString());
    }

    // The search starts in the folder set so far, else where the project's dialogs start: for an
    // installed program the home folder, never one of the package's folders.
    void f2SearchesTheDirectory_data() {
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("initial");  // %h: the home folder, %d: the program's folder
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("box");
        QTest::newRow("chosen in a folder") << "/daten/" << true << "/daten/x.dr" << "/home/ing/Projekte/x.dr"
                                            << "/home/ing/Projekte/";
        QTest::newRow("cancelled") << "/daten/" << true << "/daten/x.dr" << "" << "/daten/";
        QTest::newRow("none set, installed") << "" << true << "%h/x.dr" << "" << "";
        QTest::newRow("none set, build tree") << "" << false << "%d/x.dr" << "" << "";
    }
    void f2SearchesTheDirectory() {
        QFETCH(QString, dataPath);
        QFETCH(bool, installed);
        QFETCH(QString, initial);
        QFETCH(QString, chosen);
        QFETCH(QString, box);
        const QString home = Q(dir->File("home"));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.toUtf8());
        project->DataPath = U(dataPath);
        Open(installed ? BuiltInstallLayout().dataDirectory : dir->path().string());
        chosen.isEmpty() ? dialogs->AnswerCancel() : dialogs->AnswerText(chosen);
        Box()->setFocus();
        QTest::keyClick(Box(), Qt::Key_F2);
        qputenv("HOME", oldHome);
        QCOMPARE(dialogs->calls.size(), std::size_t{1});
        const test::Asked& search = dialogs->calls.front();
        QCOMPARE(search.kind, test::AskedKind::Open);
        QCOMPARE(Q(search.file.title), QStringLiteral("Suchen Pfad KALU-Daten"));
        QCOMPARE(Q(search.file.initialFile), initial.replace(QStringLiteral("%h"), home).replace(QStringLiteral("%d"), Q(Dir())));
        QCOMPARE(Q(search.file.filter), QStringLiteral("KALU-Dateien  *.dr|*.dr"));
        QCOMPARE(Box()->text(), box);
        QCOMPARE(Q(project->DataPath), box);
    }

    void folderOfAPathKeepsItsSeparator() {
        QCOMPARE(FolderOfPath("/a/b/x.dr"), std::string("/a/b/"));
        QCOMPARE(FolderOfPath("C:\\Daten\\Projekte\\x.dr"), std::string("C:\\Daten\\Projekte\\"));
        QCOMPARE(FolderOfPath("D:x.dr"), std::string("D:"));
        QCOMPARE(FolderOfPath("x.dr"), std::string());
    }

    void helpKeyOpensTheProgramHelp() {
        helpShown = 0;
        Open(dir->path().string());
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpShown, 1);
        QCOMPARE(Q(session->HelpFile), Q(JoinPath(dir->path().string(), "1_Info.hlp")));
    }

    void saveWritesTheConfiguration() {
        Open(dir->path().string());
        auto* save = window->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        for (int twice = 0; twice < 2; ++twice) {
            save->click();
            QCOMPARE(Label("lblMeld"), Q(dir->File(kConfigurationFile)) + QStringLiteral(" gespeichert"));
        }
        Project reread;
        QVERIFY(!ReadConfiguration(reread, dir->path().string()));
        QCOMPARE(Q(reread.DataPath), QStringLiteral("/daten/"));
        QVERIFY(dialogs->calls.empty());
    }

    // The language list shows the configuration's choice; a choice is saved on a fifth line and
    // read back, and nothing changes the language before the next start.
    void languageIsChosenAndSaved() {
        project->LanguageSetting = LanguageChoice::German;
        Open(dir->path().string());
        auto* list = window->findChild<QComboBox*>(QStringLiteral("cboLanguage"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("automatisch"));
        QCOMPARE(list->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(Label("lblLanguage"), QStringLiteral("Sp&rache"));
        Box()->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(window->windowHandle(), Qt::Key_Down);
        QCOMPARE(list->currentText(), QStringLiteral("English"));
        QCOMPARE(project->LanguageSetting, LanguageChoice::English);
        QCOMPARE(LanguageInUse(), Language::German);
        window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        QVERIFY(test::ReadBytes(dir->File(kConfigurationFile)).ends_with("0,0\r\n\"en\"\r\n"));
        Project reread;
        QVERIFY(!ReadConfiguration(reread, dir->path().string()));
        QCOMPARE(reread.LanguageSetting, LanguageChoice::English);
        QVERIFY(dialogs->calls.empty());
    }

    void failedSaveShowsPathAndReason() {
        const std::string missing = dir->File("fehlt");
        Open(missing);
        window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        QCOMPARE(dialogs->calls.size(), std::size_t{1});
        QVERIFY2(Q(dialogs->calls.front().text).startsWith(Q(JoinPath(missing, kConfigurationFile)) + QStringLiteral(" ")),
                 dialogs->calls.front().text.c_str());
        QCOMPARE(Label("lblMeld"), QString());
        QCOMPARE(Q(project->DataPath), QStringLiteral("/daten/"));
    }

    void escClosesWithoutSaving() {
        Open(dir->path().string());
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!std::filesystem::exists(dir->File(kConfigurationFile)));
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::ConfigWindowTest)
#include "config_window_test.moc"
