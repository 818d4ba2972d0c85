// The file commands where a save or an open meets what the user did not mean to overwrite:
// every kind of target, saved with the rights of an ordinary user; a file changed by another
// program since it was opened; a project another instance holds; the lock that follows the
// project.
#include <QtTest>
#include <filesystem>
#include <memory>

#include "model/file_bytes.h"
#include "model/project_file.h"
#include "model/project_lock.h"
#include "model/startup_files.h"
#include "other_instance.h"
#include "save_targets.h"
#include "scripted_dialogs.h"
#include "test_support.h"
#include "ui/common/qt_text.h"
#include "ui/common/dialog_questions.h"
#include "window_logic/file_commands.h"
#include "window_test_main.h"

namespace kalu::ui {

namespace fs = std::filesystem;

namespace {

constexpr const char* kOutsideBytes = "KALU-32\r\nvon einem anderen Programm geschrieben\r\n";

// What a save did, as seen by the user.
struct SaveSeen {
    QStringList calls;  // "kind|text", for a question with "|default No" or "|default Yes"
    QString status;
    bool modified = true;
};

// Answers "yes"/"no" in turn; a save dialog, when one comes, gets `saveAs`. Nothing when this
// machine cannot switch to an ordinary user.
std::optional<SaveSeen> SaveAsOrdinaryUser(Project project, const QStringList& answers, const QString& saveAs = QString()) {
    const auto report = test::AsOrdinaryUser([&] {
        test::ScriptedDialogs dialogs;
        if (!saveAs.isEmpty()) dialogs.AnswerText(saveAs);
        for (const QString& answer : answers) answer == QLatin1String("yes") ? dialogs.AnswerYes() : dialogs.AnswerNo();
        QString status;
        {
            DialogQuestions questions(dialogs);
            logic::FileCommands commands(project, questions, "/",
                                         {[] {}, [] {}, [&](const std::string& text) { status = Q(text); }});
            if (saveAs.isEmpty())
                commands.Save();
            else
                commands.SaveAs();
        }
        QStringList lines;
        for (const auto& call : dialogs.calls) {
            QString line = call.kind + QLatin1Char('|') + call.text;
            if (call.kind == QLatin1String("yesno"))
                line += call.defaultButton == DefaultButton::No ? QStringLiteral("|default No") : QStringLiteral("|default Yes");
            lines << line;
        }
        lines << status << (project.Modified == kTrue ? QStringLiteral("modified") : QStringLiteral("saved"));
        return U(lines.join(QChar(0x1e)));
    });
    if (!report) return std::nullopt;
    QStringList lines = Q(*report).split(QChar(0x1e));
    SaveSeen seen;
    seen.modified = lines.takeLast() == QLatin1String("modified");
    seen.status = lines.takeLast();
    seen.calls = lines;
    return seen;
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempDir> dir;
    Project example;

    fs::path Folder() const { return dir->path() / "ziel"; }
    // The example project as if opened from path and then edited.
    Project OpenedFrom(const std::string& path) const {
        Project project = example;
        project.file.ProjectPath = path;
        try {
            project.file.OnDisk = ReadFileContent(path, 1 << 20).state;
        } catch (const FileError&) {
            project.file.OnDisk.reset();
        }
        project.Modified = kTrue;
        return project;
    }
    static QString Saved(const std::string& path) { return QStringLiteral("Datei  ") + Q(path) + QStringLiteral("  gespeichert  "); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(!ReadPropertyTables(example, test::ExecutableDirectory()));
        example.file.OpenPath = JoinPath(test::ExecutableDirectory(), "Beispiel.dr");
        QVERIFY(!ReadProject(example));
        example.Titel = "KALU-32";
    }
    void init() {
        dir = std::make_unique<test::TempDir>();
        fs::permissions(dir->path(), fs::perms(0755));
        fs::create_directory(Folder());
    }
    void cleanup() {
        fs::permissions(Folder(), fs::perms(0755));
        dir.reset();
    }

    void saveOntoEveryKindOfTarget_data() {
        QTest::addColumn<int>("row");
        const auto targets = test::SaveTargets();
        for (int i = 0; i < static_cast<int>(targets.size()); ++i) QTest::newRow(targets[i].name.c_str()) << i;
    }
    void saveOntoEveryKindOfTarget() {
        QFETCH(int, row);
        const test::SaveTarget target = test::SaveTargets()[static_cast<std::size_t>(row)];
        if (target.needsRoot && ::geteuid() != 0) QSKIP("only root can make this target");
        const std::string path = target.make(Folder());
        test::HandToOrdinaryUser(Folder());
        const auto before = test::FolderContents(Folder());

        const auto saveSeen = SaveAsOrdinaryUser(OpenedFrom(path), {});
        if (!saveSeen) QSKIP("cannot switch to an ordinary user here");
        const SaveSeen& seen = *saveSeen;

        auto after = test::FolderContents(Folder());
        if (!target.saved) {
            QCOMPARE(seen.calls, QStringList{QStringLiteral("message|Fehler beim Speichern von ") + Q(path) +
                                             QStringLiteral(": ") + Q(target.description)});
            QVERIFY(seen.modified);
            QVERIFY(after == before);
            return;
        }
        QCOMPARE(seen.calls, QStringList{});
        QVERIFY2(seen.status.startsWith(Saved(path)), qPrintable(seen.status));
        QVERIFY(!seen.modified);
        QVERIFY(after[target.landsIn].find("RESULTATE") != std::string::npos);
        after.erase(target.landsIn);
        auto unchanged = before;
        unchanged.erase(target.landsIn);
        QVERIFY2(after == unchanged, "links stay links, and neither a temporary file nor a lock is left beside");
    }

    void outsideChangeIsAskedAbout_data() {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("changed, No") << "change" << "save" << "no" << false;
        QTest::newRow("changed, Yes") << "change" << "save" << "yes" << true;
        QTest::newRow("deleted, No") << "delete" << "save" << "no" << false;
        QTest::newRow("deleted, Yes") << "delete" << "save" << "yes" << true;
        QTest::newRow("touched only") << "touch" << "save" << "" << true;
        QTest::newRow("changed, saved as the same name, No") << "change" << "same name" << "no" << false;
        QTest::newRow("changed, saved under a new name") << "change" << "new name" << "" << true;
    }
    void outsideChangeIsAskedAbout() {
        QFETCH(QString, outside);
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        const std::string path = (Folder() / "p.dr").string();
        test::WriteBytes(path, test::kOldProjectBytes);
        const Project project = OpenedFrom(path);
        if (outside == QLatin1String("change")) test::WriteBytes(path, kOutsideBytes);
        if (outside == QLatin1String("delete")) fs::remove(path);
        if (outside == QLatin1String("touch")) fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
        test::HandToOrdinaryUser(Folder());
        const auto before = test::FolderContents(Folder());
        const std::string target = command == QLatin1String("new name") ? (Folder() / "neu.dr").string() : path;

        const auto saveSeen = SaveAsOrdinaryUser(project, answer.isEmpty() ? QStringList{} : QStringList{answer},
                                                 command == QLatin1String("save") ? QString() : Q(target));
        if (!saveSeen) QSKIP("cannot switch to an ordinary user here");
        const SaveSeen& seen = *saveSeen;

        QStringList questions = seen.calls.filter(QRegularExpression(QStringLiteral("^yesno")));
        if (answer.isEmpty()) {
            QCOMPARE(questions, QStringList{});
        } else {
            QCOMPARE(questions.size(), 1);
            const QString question = questions.front();
            QVERIFY2(question.contains(Q(path)), qPrintable(question));
            QVERIFY(question.contains(outside == QLatin1String("delete") ? QString::fromUtf8(logic::file_texts::kDeletedOnDisk)
                                                                         : QString::fromUtf8(logic::file_texts::kChangedOnDisk)));
            QVERIFY(question.contains(QStringLiteral("„Speichern unter“")));
            QVERIFY(question.endsWith(QLatin1String("|default No")));
        }
        QCOMPARE(!seen.modified, saved);
        if (saved) {
            QVERIFY2(seen.status.startsWith(Saved(target)), qPrintable(seen.status));
            QVERIFY(test::ReadBytes(target).find("RESULTATE") != std::string::npos);
            return;
        }
        QCOMPARE(seen.status, QStringLiteral("Datei  ") + Q(path) + QStringLiteral("  ") +
                                  QString::fromUtf8(logic::file_texts::kNotSavedChanged));
        QVERIFY2(test::FolderContents(Folder()) == before, "the outside change stays byte for byte");
    }

    // Opening a project that another running instance holds asks, also when one of the two took
    // a symbolic link to it; No leaves it unread, Yes reads it without taking the other's lock.
    void openingAProjectHeldElsewhere_data() {
        QTest::addColumn<bool>("openAnyway");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("held");
        QTest::newRow("No") << false << "Projekt.dr" << "Projekt.dr";
        QTest::newRow("Yes") << true << "Projekt.dr" << "Projekt.dr";
        QTest::newRow("opened through a link, No") << false << "Verweis.dr" << "Projekt.dr";
        QTest::newRow("held through a link, Yes") << true << "Projekt.dr" << "Verweis.dr";
    }
    void openingAProjectHeldElsewhere() {
        QFETCH(bool, openAnyway);
        QFETCH(QString, opened);
        QFETCH(QString, held);
        const std::string path = (Folder() / U(opened)).string();
        fs::copy_file(JoinPath(test::ExecutableDirectory(), "Beispiel.dr"), Folder() / "Projekt.dr");
        fs::create_symlink("Projekt.dr", Folder() / "Verweis.dr");
        test::OtherInstance other((Folder() / U(held)).string());
        QVERIFY(other.held());
        const std::string otherLock = test::ReadBytes(LockPathFor(path));

        Project project = example;
        kalu::ClearProject(project);
        test::ScriptedDialogs dialogs;
        openAnyway ? dialogs.AnswerYes() : dialogs.AnswerNo();
        {
            DialogQuestions questions(dialogs);
            logic::FileCommands commands(project, questions, "/", {[] {}, [] {}, [](const std::string&) {}});
            QCOMPARE(commands.ReadProjectFile(path), openAnyway);
            QCOMPARE(dialogs.calls.size(), std::size_t{1});
            const auto& question = dialogs.calls.front();
            QCOMPARE(question.kind, QStringLiteral("yesno"));
            QVERIFY2(question.text.startsWith(Q(path) + QStringLiteral(" ist bereits geöffnet von ") +
                                              Q(HolderText(*OtherHolder(path))) + QStringLiteral(".")),
                     qPrintable(question.text));
            QVERIFY(question.text.endsWith(QStringLiteral("Trotzdem öffnen?")));
            QCOMPARE(question.defaultButton, DefaultButton::No);
            QCOMPARE(project.file.ProjectPath, openAnyway ? path : std::string());
            QCOMPARE(project.AnzWt, openAnyway ? Int16{4} : Int16{0});
            commands.ClearProject();
        }
        QCOMPARE(test::ReadBytes(LockPathFor(path)), otherLock);
    }

    // The lock follows the project: taken at opening and saving, moved by a save under another
    // name, given up by New, Open and the end of the program; a lock its process left behind is
    // taken over without a question.
    void theLockFollowsTheProject() {
        const std::string path = (Folder() / "Projekt.dr").string();
        const std::string renamed = (Folder() / "Umbenannt.dr").string();
        fs::copy_file(JoinPath(test::ExecutableDirectory(), "Beispiel.dr"), path);
        {
            test::OtherInstance crashed(path);
            QVERIFY(crashed.held());
        }
        Project project = example;
        kalu::ClearProject(project);
        test::ScriptedDialogs dialogs;
        const auto lockFiles = [&] {
            QStringList names;
            for (const auto& [name, what] : test::FolderContents(Folder()))
                if (name.ends_with(".lock") && what.find("Prozess=" + std::to_string(::getpid())) != std::string::npos)
                    names << Q(name);
            return names;
        };
        {
            DialogQuestions questions(dialogs);
            logic::FileCommands commands(project, questions, "/", {[] {}, [] {}, [](const std::string&) {}});
            QVERIFY(commands.ReadProjectFile(path));
            QCOMPARE(lockFiles(), QStringList{QStringLiteral(".Projekt.dr.lock")});

            dialogs.AnswerText(Q(renamed));
            commands.SaveAs();
            QCOMPARE(lockFiles(), QStringList{QStringLiteral(".Umbenannt.dr.lock")});

            commands.ClearProject();  // New and Open begin with it
            QCOMPARE(lockFiles(), QStringList{});

            QVERIFY(commands.ReadProjectFile(path));
            QCOMPARE(lockFiles(), QStringList{QStringLiteral(".Projekt.dr.lock")});
        }
        QCOMPARE(lockFiles(), QStringList{});  // the program has ended
        QCOMPARE(dialogs.calls.size(), std::size_t{1});  // the save dialog; no question about the lock
        QCOMPARE(dialogs.unanswered, QStringList{});
    }
};

}  // namespace kalu::ui

KALU_WINDOW_TEST_MAIN(kalu::ui::FileCommandsTest)
#include "file_commands_test.moc"
