// The main window: start-up, summary, command line, the file commands with their questions and
// the closing of the program.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "calc/ncalc.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"
#include "ui/common/kalu_window.h"
#include "ui/common/qt_text.h"
#include "ui/design/design_window.h"
#include "ui/main/main_window.h"
#include "window_fixture.h"
#include "window_test_main.h"

namespace kalu::ui {

namespace fs = std::filesystem;

// The window is built with references to the fixture's project, session, dialogs and window list,
// so it must be destroyed before End tears them down.
class MainWindowTest : public QObject, public test::WindowFixture {
    Q_OBJECT

private:
    // Held by pointer so each test creates it only after arranging files and answers, and cleanup
    // can destroy it first.
    std::unique_ptr<MainWindow> window;
    int helpShown = 0;

    QString Example() const { return Q(dir->File("Beispiel.dr")); }
    // A test row's path with %1 standing for the program directory.
    QString InDir(QString path) const { return path.replace(QStringLiteral("%1"), Q(Dir())); }
    // Looks up the child label by its object name and returns its current text.
    QString Label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
    // Fires a menu action found by its object name, as a click on the entry would.
    void Trigger(const char* action) { window->findChild<QAction*>(QLatin1String(action))->trigger(); }

    void MakeWindow() {
        // Builds the window without starting it; a test that expects Start to fail calls Start
        // itself.
        window = std::make_unique<MainWindow>(*project, *session, *dialogs, *windows, Dir());
    }
    void StartWith(const QStringList& arguments) {
        MakeWindow();
        // Start returns true on success, and every caller of StartWith expects a successful start.
        QVERIFY(window->Start(arguments));
    }
    // A started window with the example project open and marked as changed.
    void StartModified() {
        StartWith({Example()});
        // A changed project makes New, Open and closing ask before discarding data.
        project->Modified = kTrue;
    }
    // The one question asked; a failure when there were none or several.
    const test::Asked& OnlyCall() {
        // Static so that a reference can still be returned after qFail, which records the failure
        // but does not leave the caller.
        static const test::Asked none;
        if (dialogs->calls.size() == 1) return dialogs->calls.front();
        QTest::qFail(qPrintable(QStringLiteral("%1 questions instead of one").arg(dialogs->calls.size())), __FILE__, __LINE__);
        return none;
    }

private Q_SLOTS:
    // The program directory holds the bundled start-up files and the example project; the
    // project is as before the start, without title.
    void init() {
        Begin(Project{});
        for (const char* name : {kConfigurationFile, kFluidTableFile, kMaterialTableFile, "Beispiel.dr"})
            fs::copy_file(JoinPath(test::ExecutableDirectory(), name), dir->File(name));
        helpShown = 0;
        StandIn(WindowKind::Help, helpShown);
    }
    void cleanup() {
        // Destroyed before End, since the window refers to objects the fixture owns.
        window.reset();
        End();
    }

    void startupShowsAnEmptyProject() {
        StartWith({});
        // With no project open, the title is the program name padded with blanks and no project
        // name after it.
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      "));
        QCOMPARE(Label("lblAnzwt"), QStringLiteral("0"));
        QCOMPARE(Label("lblBerech"), QStringLiteral("unvollständig"));
        QCOMPARE(Label("lblDatum"), QStringLiteral("."));
        QCOMPARE(window->statusLine(), QString());
        QCOMPARE(Label("lblTitel"), QStringLiteral("KALU-32   ROHRWÄRMEÜBERTRAGER IN SPEICHER"));
        QCOMPARE(Label("lblTitel2"), QStringLiteral(" "));
        QCOMPARE(Label("lblHersteller"), QString::fromUtf8(kMakerNotice));
        // The fluid table from the start-up files has been loaded.
        QVERIFY(project->fluids[0].FluidName.size() > 0);
        QVERIFY(dialogs->calls.empty());
    }

    // The menu bar names the windows of the program's table in their order, and each entry
    // shows its window.
    void menuBarShowsEachWindowOfTheTable() {
        // One counter per window kind, indexed by the kind's numeric value.
        int shown[logic::kWindowCount] = {};
        for (const logic::WindowRow& row : logic::kWindows)
            if (row.kind != WindowKind::Help) StandIn(row.kind, shown[static_cast<std::size_t>(row.kind)]);
        StartWith({});
        QStringList captions;
        for (const QAction* action : window->menuBar()->actions()) captions << action->text();
        // The captions keep their & accelerators, and the manual entry comes last.
        QCOMPARE(captions, (QStringList{"&Datei", "&Uebersicht", "&Auslegung", "Au&fheizung", "&Konfigurieren", "&Handbuch..."}));
        for (const logic::WindowRow& row : logic::kWindows) {
            // Rows without a menu entry have nothing to trigger.
            if (!row.menuName) continue;
            Trigger(row.menuName);
            QCOMPARE(shown[static_cast<std::size_t>(row.kind)], 1);
        }
    }

    // Each row names a start-up file that is removed, or for the last row overwritten with an
    // unreadable fluid line.
    void startupFailureWritesTheConfigurationAndEnds_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("remove");
        QTest::newRow("configuration missing") << kConfigurationFile << true;
        QTest::newRow("fluid table missing") << kFluidTableFile << true;
        QTest::newRow("material table missing") << kMaterialTableFile << true;
        QTest::newRow("fluid table damaged") << kFluidTableFile << false;
    }
    void startupFailureWritesTheConfigurationAndEnds() {
        QFETCH(QString, file);
        QFETCH(bool, remove);
        const std::string path = dir->File(U(file));
        // For every row but the configuration one, a configuration is written whose DataPath is
        // "/daten/", so the check below can show it is kept.
        if (file != kConfigurationFile) test::WriteBytes(dir->File(kConfigurationFile), "0,0\r\n0,0\r\n\"/daten/\"\r\n0,0\r\n");
        if (remove)
            fs::remove(path);
        else
            test::WriteBytes(path, "\"Wasser\",viel\r\n");

        MakeWindow();
        // Start reports the failure with false, and the window is never shown.
        QVERIFY(!window->Start({}));
        const test::Asked& call = OnlyCall();
        QCOMPARE(call.kind, test::AskedKind::Message);
        // The message begins with the path of the failing file, then ": " and the reason.
        QVERIFY2(Q(call.text).startsWith(QStringLiteral("Fehler beim Oeffnen von ") + Q(path) + QStringLiteral(": ")),
                 call.text.c_str());
        QVERIFY(!window->isVisible());
        QVERIFY(project->Titel.empty());
        // The configuration is written anew with DataPath as far as it was read.
        Project reread;
        // ReadConfiguration returns false on success, as ReadProject and WriteProject do in these
        // tests.
        QVERIFY(!ReadConfiguration(reread, Dir()));
        // When the configuration itself was missing nothing was read, so DataPath is written
        // empty.
        QCOMPARE(Q(reread.DataPath), file == kConfigurationFile ? QString() : QStringLiteral("/daten/"));
    }

    void commandLineOpensAProjectFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opens");
        QTest::newRow("quoted, upper-case extension") << QStringList{"\"" + QStringLiteral("%1/Beispiel.DR") + "\""} << true;
        QTest::newRow("bare path") << QStringList{QStringLiteral("%1/Beispiel.DR")} << true;
        // The shell hands over the two halves as separate arguments; they must be joined with a
        // blank to name "Mein Projekt.dr".
        QTest::newRow("path with a blank, split by the shell") << QStringList{QStringLiteral("%1/Mein"), QStringLiteral("Projekt.dr")}
                                                                << true;
        QTest::newRow("another extension") << QStringList{QStringLiteral("%1/Notiz.txt")} << false;
        QTest::newRow("a project without its ending, as the desktop passes it") << QStringList{QStringLiteral("%1/Projekt")}
                                                                                 << true;
        // An argument of only two characters is not taken as a project file.
        QTest::newRow("two characters") << QStringList{QStringLiteral("dr")} << false;
    }
    void commandLineOpensAProjectFile() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opens);
        // Copies of the example under every name the rows use, so only the argument decides
        // whether a project opens.
        fs::copy_file(dir->File("Beispiel.dr"), dir->File("Beispiel.DR"));
        fs::copy_file(dir->File("Beispiel.dr"), dir->File("Mein Projekt.dr"));
        fs::copy_file(dir->File("Beispiel.dr"), dir->File("Projekt"));
        test::WriteBytes(dir->File("Notiz.txt"), "KALU-32 ist ein Programm.\r\n");
        // Replaces %1 with the program directory; in the first row the quotes then surround the
        // whole path.
        for (QString& argument : arguments) argument = InDir(argument);
        StartWith(arguments);
        // The example holds 4 heat exchangers, so 0 means no project was opened.
        QCOMPARE(project->AnzWt, opens ? 4 : 0);
        if (opens) {
            // The status line names the opened file's path and ends with the opened marker and a
            // text from the project.
            QVERIFY(window->statusLine().startsWith(QStringLiteral("Datei  ") + Q(Dir())));
            QVERIFY(window->statusLine().endsWith(QStringLiteral("  geöffnet      Beispielprojekt")));
            QCOMPARE(Label("lblAnzwt"), QStringLiteral("4"));
            QCOMPARE(Label("lblBerech"), QStringLiteral("OK"));
        }
    }

    // A named pipe would block the program before its first window if it were opened like a file.
    void unreadableCommandLineProjectStartsAnyway_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("description");
        QTest::newRow("damaged file") << false << "";
        QTest::newRow("named pipe") << true << "Keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)";
    }
    void unreadableCommandLineProjectStartsAnyway() {
        QFETCH(bool, pipe);
        QFETCH(QString, description);
        // The guard is created before the FIFO so that any blocking open within this test is
        // caught.
        test::NeverBlocks guard;  // a blocking open would hang the program before its first window
        const std::string path = dir->File("Kaputt.dr");
        if (pipe)
            test::MakeFifo(path);
        else
            test::WriteBytes(path, "kein Projekt\r\n");
        StartWith({Q(path)});
        const QString text = Q(OnlyCall().text);
        QVERIFY2(text.startsWith(QStringLiteral("Fehler beim Öffnen von ") + Q(path)), qPrintable(text));
        // For the damaged file the description is empty, so any ending passes; for the pipe the
        // message must end with the FIFO description.
        QVERIFY(text.endsWith(description));
        // The project keeps no path after the failed read, yet StartWith has verified that the
        // start still succeeded.
        QVERIFY(project->file.ProjectPath.empty());
    }

    void summaryIsRecountedNotTakenFromTheFile() {
        Project stored;
        stored.file.OpenPath = dir->File("Beispiel.dr");
        // ReadProject returns false on success.
        QVERIFY(!ReadProject(stored));
        stored.slots[2].Status = kFalse;
        stored.slots[0].Status = kTrue;  // the file claims every heat exchanger is complete
        // With slot 2 marked incomplete and a stored count of 9, the window must show 4 and
        // "unvollständig", counted from the slots and not taken from these fields.
        stored.AnzWt = 9;
        QVERIFY(!WriteProject(stored, dir->File("Teil.dr")));
        StartWith({Q(dir->File("Teil.dr"))});
        QCOMPARE(Label("lblAnzwt"), QStringLiteral("4"));
        QCOMPARE(Label("lblBerech"), QStringLiteral("unvollständig"));
        QCOMPARE(Label("lblDatum"), QStringLiteral("13.12.2026"));
        // The title takes the file name without its extension.
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Teil"));
    }

    void newAndOpenAskBeforeDiscarding_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("consent");
        QTest::newRow("New, No") << "mnuNeu" << false;
        QTest::newRow("New, Yes") << "mnuNeu" << true;
        QTest::newRow("Open, No") << "mnuFOpenKalu" << false;
        QTest::newRow("Open, Yes") << "mnuFOpenKalu" << true;
    }
    void newAndOpenAskBeforeDiscarding() {
        QFETCH(QString, command);
        QFETCH(bool, consent);
        // Open first asks for a file and then asks the question; New asks only the question.
        const bool open = command == QStringLiteral("mnuFOpenKalu");
        fs::copy_file(dir->File("Beispiel.dr"), dir->File("Anders.dr"));
        StartModified();
        // Help is opened so the test can see that it is unloaded.
        QWidget* help = windows->Show(WindowKind::Help);
        if (open) dialogs->AnswerText(Q(dir->File("Anders.dr")));  // a file is chosen first
        // Answers are queued in the order the questions are asked.
        consent ? dialogs->AnswerYes() : dialogs->AnswerNo();
        Trigger(qPrintable(command));

        // Two calls for Open (the file dialog and the question), one for New.
        QCOMPARE(dialogs->calls.size(), open ? std::size_t{2} : std::size_t{1});
        const test::Asked& question = dialogs->calls.back();
        QCOMPARE(Q(question.text), QStringLiteral("Residente Daten Beispiel löschen?"));
        QCOMPARE(Q(question.title), QStringLiteral("Neues Projekt"));
        // The question is marked as one whose Yes loses data.
        QCOMPARE(question.yes, logic::YesMeans::Loss);
        QVERIFY(help->isHidden());  // the other windows are unloaded either way
        // A Yes clears or replaces the changed project, so Modified is reset; a No keeps it
        // changed.
        QCOMPARE(project->Modified, consent ? kFalse : kTrue);
        if (!consent) {
            QCOMPARE(Q(project->file.ProjectPath), Example());
            QCOMPARE(project->AnzWt, 4);
        } else if (open) {
            QCOMPARE(Q(project->file.ProjectPath), Q(dir->File("Anders.dr")));
            QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Anders"));
            QVERIFY(window->statusLine().startsWith(QStringLiteral("Datei  ") + Q(dir->File("Anders.dr")) + QStringLiteral("  geöffnet")));
        } else {
            QCOMPARE(project->AnzWt, 0);
            QCOMPARE(window->statusLine(), QString());
            QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      "));
            QVERIFY(project->file.ProjectPath.empty());
        }
    }

    // Until another project has been read, Open leaves the one open as it is: a cancelled file
    // dialog asks nothing and closes no window, and a file that cannot be read, or a No, keeps
    // the project with its changes and its file.
    void openKeepsTheProjectUntilAnotherIsRead_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("windowsStay");
        // An empty chosen name cancels the file dialog; an empty answer queues no Yes or No.
        QTest::newRow("file dialog cancelled") << "" << "" << true;
        QTest::newRow("file chosen, unsaved data kept") << "Anders.dr" << "no" << false;
        // Here the user agrees to discard the data, but the read fails, so the project must still
        // survive.
        QTest::newRow("file chosen that cannot be read") << "Kaputt.dr" << "yes" << false;
    }
    void openKeepsTheProjectUntilAnotherIsRead() {
        QFETCH(QString, chosen);
        QFETCH(QString, answer);
        QFETCH(bool, windowsStay);
        fs::copy_file(dir->File("Beispiel.dr"), dir->File("Anders.dr"));
        test::WriteBytes(dir->File("Kaputt.dr"), "kein Projekt\r\n");
        StartModified();
        // An unsaved change that must survive every row.
        project->slots[2].Tsbez = "geändert, nicht gespeichert";
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWidget* help = windows->Show(WindowKind::Help);
        // A full copy to compare field by field afterwards.
        const Project before = *project;
        const QString title = window->windowTitle(), status = window->statusLine();
        if (chosen.isEmpty())
            dialogs->AnswerCancel();
        else
            dialogs->AnswerText(Q(dir->File(U(chosen))));
        if (answer == QStringLiteral("yes")) dialogs->AnswerYes();
        if (answer == QStringLiteral("no")) dialogs->AnswerNo();
        Trigger("mnuFOpenKalu");

        // The file dialog always comes first, before any question.
        QCOMPARE(dialogs->calls.front().kind, test::AskedKind::Open);
        // A cancelled dialog ends the command before any question is asked.
        if (chosen.isEmpty()) QCOMPARE(dialogs->calls.size(), std::size_t{1});
        // The read error comes last, after the Yes.
        if (chosen == QStringLiteral("Kaputt.dr"))
            QVERIFY(Q(dialogs->calls.back().text).startsWith(QStringLiteral("Fehler beim Öffnen von ") + Q(dir->File("Kaputt.dr"))));
        // The windows stay only when the dialog was cancelled; choosing a file unloads them even
        // when the project is then kept.
        QCOMPARE(help->isVisible(), windowsStay);
        QCOMPARE(project->Modified, kTrue);
        QCOMPARE(project->file.ProjectPath, before.file.ProjectPath);
        QCOMPARE(project->ProjectName, before.ProjectName);
        QCOMPARE(project->AnzWt, before.AnzWt);
        QVERIFY(project->slots == before.slots);
        QVERIFY(project->ProjectInfo == before.ProjectInfo);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->statusLine(), status);
        QVERIFY(fs::exists(dir->File(".Beispiel.dr.lock")));  // still held against other instances
    }

    // An unchanged project is replaced without any question.
    void newWithoutChangesAsksNothing() {
        StartWith({Example()});
        Trigger("mnuNeu");
        QVERIFY(dialogs->calls.empty());
        QCOMPARE(project->AnzWt, 0);
        QCOMPARE(Label("lblAnzwt"), QStringLiteral("0"));
    }

    void failedSaveAsKeepsTheOldName() {
        StartModified();
        const QString oldTitle = window->windowTitle();
        const std::string oldPath = project->file.ProjectPath;
        // A directory that does not exist, so the write fails.
        dialogs->AnswerText(QStringLiteral("/kein/solcher/ordner/Anders.dr"));
        Trigger("mnuFSaveUnter");
        QVERIFY(Q(dialogs->calls.back().text).startsWith(QStringLiteral("Fehler beim Speichern von ")));
        QCOMPARE(project->file.ProjectPath, oldPath);
        QCOMPARE(project->ProjectName, std::string("Beispiel"));
        // The title is checked again after activation, which must not bring in the failed name
        // either.
        window->activateWindow();
        QCOMPARE(window->windowTitle(), oldTitle);
        QCOMPARE(project->Modified, kTrue);
    }

    void saveAsWritesTheFileDateAndStatusLine() {
        StartModified();
        const QString target = Q(dir->File("Neu.dr"));
        dialogs->AnswerText(target);
        Trigger("mnuFSaveUnter");
        // The file dialog starts at the current project path, since it already ends in .dr.
        QCOMPARE(Q(dialogs->calls.front().file.initialFile), Example());  // a .dr path is not replaced
        QVERIFY(fs::exists(U(target)));
        // The save date becomes today's date and shows in the date label.
        QCOMPARE(Q(project->ProjectInfo[kInfoSaveDate]), Q(TodayText()));
        QCOMPARE(Label("lblDatum"), Q(TodayText()));
        QVERIFY(window->statusLine().startsWith(QStringLiteral("Datei  ") + target + QStringLiteral("  gespeichert  ")));
        // The length is compared against the placeholder "hh:mm", so five characters of time
        // follow without comparing the actual time.
        QCOMPARE(window->statusLine().size(), (QStringLiteral("Datei  ") + target + QStringLiteral("  gespeichert  hh:mm")).size());
        QCOMPARE(project->Modified, kFalse);
        QCOMPARE(window->windowTitle(), QStringLiteral("KALU-32      Neu"));

        Project reread;
        reread.file.OpenPath = U(target);
        // The written file reads back with all 4 heat exchangers.
        QVERIFY(!ReadProject(reread));
        QCOMPARE(reread.AnzWt, 4);
    }

    void failedSaveChangesNothingButTheDate() {
        StartModified();
        project->file.ProjectPath = dir->File("fehlt/Neu.dr");
        // With OnDisk cleared, Save writes to this path inside a missing directory and fails.
        project->file.OnDisk.reset();  // a path the project has never read nor saved
        const QString statusBefore = window->statusLine();
        Trigger("mnuFSave");
        QVERIFY(Q(OnlyCall().text).startsWith(QStringLiteral("Fehler beim Speichern von ") + Q(dir->File("fehlt/Neu.dr")) +
                                          QStringLiteral(": ")));
        QCOMPARE(project->Modified, kTrue);
        QCOMPARE(window->statusLine(), statusBefore);
        // The save date is set before writing and stays after the failure, while Modified and the
        // status line are unchanged.
        QCOMPARE(Q(project->ProjectInfo[kInfoSaveDate]), Q(TodayText()));
    }

    void closingAsksWhatItMust_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("line0");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("closes");
        // Unsaved data gets a loss warning, a saved project with a first info line gets a plain
        // question, and a saved project without one closes without asking.
        QTest::newRow("unsaved, No") << true << "" << "no" << "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?" << false;
        QTest::newRow("unsaved, Yes") << true << "" << "yes" << "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?" << true;
        QTest::newRow("saved with project line, No") << false << "Projekt" << "no" << "Beenden ?" << false;
        QTest::newRow("saved with project line, Yes") << false << "Projekt" << "yes" << "Beenden ?" << true;
        QTest::newRow("saved, no project line") << false << "" << "" << "" << true;
    }
    void closingAsksWhatItMust() {
        QFETCH(bool, modified);
        QFETCH(QString, line0);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(bool, closes);
        StartWith({});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        project->Modified = modified ? kTrue : kFalse;
        project->ProjectInfo[kInfoOpenText] = U(line0);
        QWidget* help = windows->Show(WindowKind::Help);
        if (answer == QStringLiteral("yes")) dialogs->AnswerYes();
        if (answer == QStringLiteral("no")) dialogs->AnswerNo();

        // close returns whether the window accepted being closed.
        QCOMPARE(window->close(), closes);
        // The child windows are unloaded even when the close is refused.
        QVERIFY(help->isHidden());
        if (question.isEmpty()) {
            QVERIFY(dialogs->calls.empty());
            return;
        }
        const test::Asked& asked = OnlyCall();
        QCOMPARE(Q(asked.text), question);
        // The unsaved-data question has a plain title; the other question's title is prefixed with
        // the window title.
        QCOMPARE(Q(asked.title), modified ? QStringLiteral("Beenden") : QStringLiteral("KALU-32      Beenden"));
        QCOMPARE(asked.yes, modified ? logic::YesMeans::Loss : logic::YesMeans::Harmless);
    }

    void escAndCtrlBCloseTheProgram() {
        StartWith({});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        // QTRY waits, since the close may be carried out after the key event returns.
        QTRY_VERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    // "Datenblatt..." writes the whole project's report where the user names it, "Datenblatt
    // drucken..." prints it; neither changes the project.
    void datenblattSavesOrPrintsTheWholeProject() {
        StartWith({Example()});
        const auto slotsBefore = project->slots;
        // The name is given without an extension, and the report lands in "blatt.pdf".
        dialogs->AnswerText(dir->File("blatt"));
        Trigger("mnuDatenblatt");
        // The proposed file name is built from the project name.
        QVERIFY(OnlyCall().file.initialFile.ends_with("/Beispiel_Datenblatt.pdf"));
        const std::string saved = test::PdfText(dir->File("blatt.pdf"));
        for (const char* part : {"Projekt Beispiel", "Übersicht", "WT 1: Trinkwasserspeicher", "WT 4: ", "Seite 1 von "})
            QVERIFY2(saved.find(part) != std::string::npos, part);

        // The printer dialog's answer directs the print into a PDF file the test can read.
        dialogs->AnswerText(dir->File("gedruckt.pdf"));
        Trigger("mnuDatenblattDrucken");
        QCOMPARE(dialogs->calls.back().kind, test::AskedKind::Printer);
        QVERIFY(test::PdfText(dir->File("gedruckt.pdf")).find("WT 4: ") != std::string::npos);
        // Neither command changes the heat exchangers or marks the project as changed.
        QVERIFY(project->slots == slotsBefore);
        QCOMPARE(project->Modified, kFalse);
    }

    // Strg+S in the design window saves what was just typed there, calculated as if the window had
    // been left; Strg+N reaches the file commands from there too.
    void fileKeysWorkInEveryWindow() {
        StartWith({Example()});
        window->show();
        // A real design window replaces the registered one, so typing and leaving behave as in the
        // program.
        windows->SetFactory(WindowKind::Design, [this] { return new DesignWindow(*project, *session, *dialogs, *windows, Dir()); });
        session->SelectedWt = 1;
        auto* design = qobject_cast<DesignWindow*>(windows->Show(WindowKind::Design));
        QVERIFY(design);
        design->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(design));
        auto* inlet = design->findChild<QLineEdit*>(QStringLiteral("txtT11"));
        // The click focuses the field; select-all makes the typed 75 replace its value.
        QTest::mouseClick(inlet, Qt::LeftButton);
        inlet->selectAll();
        QTest::keyClicks(inlet, QStringLiteral("75"));
        // The save key is sent to the design window, not to the main window.
        QTest::keyClick(design->windowHandle(), Qt::Key_S, Qt::ControlModifier);

        Project saved;
        saved.file.OpenPath = dir->File("Beispiel.dr");
        QVERIFY(!ReadProject(saved));
        QCOMPARE(saved.slots[1].T11, Single(75));
        Project expected = saved;
        // Ncalc on slot 1 recomputes the result; the saved Phi must equal it, showing that the
        // save calculated as if the field had been left.
        Ncalc(expected, 1);
        QCOMPARE(saved.slots[1].Phi, expected.slots[1].Phi);
        QCOMPARE(project->Modified, kFalse);

        // The project was just saved, so New asks nothing and clears it.
        QTest::keyClick(design->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(project->ProjectName, std::string());
        QVERIFY(dialogs->calls.empty());
    }

    void tableKeysAndHelpKey() {
        StartWith({});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // With Shift added, the fluid key leaves KeepFluids false; without Shift it becomes true.
        QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(project->file.KeepFluids, kFalse);
        QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(project->file.KeepFluids, kTrue);
        QCOMPARE(project->file.KeepMaterials, kFalse);
        QTest::keyClick(window->windowHandle(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(project->file.KeepMaterials, kTrue);

        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(Q(session->HelpFile), Q(dir->File("1_Info.hlp")));
        QCOMPARE(helpShown, 1);
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpShown, 1);  // the same file: the viewer is only brought to the front
        session->HelpFile = "/anders.hlp";
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        QCOMPARE(helpShown, 2);  // another file: unloaded and loaded again

        // The manual menu offers the help files of the program directory.
        dialogs->AnswerText(Q(dir->File("3_Handbuch.hlp")));
        Trigger("mnuManual");
        QCOMPARE(Q(dialogs->calls.back().file.title), QStringLiteral("KALU-32      Handbuch"));
        QCOMPARE(Q(session->HelpFile), Q(dir->File("3_Handbuch.hlp")));
        QCOMPARE(helpShown, 3);
    }

    void keptFluidTableSurvivesOpening() {
        StartWith({});
        // The kept fluid table must not be replaced by the one read with the opened project.
        project->file.KeepFluids = kTrue;
        project->fluids[0].FluidName = "Eigenes Fluid  20°C";
        dialogs->AnswerText(Example());
        Trigger("mnuFOpenKalu");
        QCOMPARE(Q(project->fluids[0].FluidName), QStringLiteral("Eigenes Fluid  20°C"));
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::MainWindowTest)
#include "main_window_test.moc"
