/*
 * Runs the file menu's commands on the shared project. New and Open first unload the child windows
 * and ask before discarding unsaved changes, then empty the project. Reading and writing go
 * through the model's project file functions, and a lock is taken on the file after a successful
 * read or write and released when the project is cleared. The hooks let the main window refresh
 * its summary and status line, and Save falls back to SaveAs while the project has no name or no
 * .dr path.
 */
#include "ui/main/file_commands.h"

#include <filesystem>

#include "model/join_path.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "ui/common/qt_text.h"

namespace kalu::ui {

namespace {

constexpr const char* kSixBlanks = "      ";

// Case-insensitive test of the last three characters, so "A.DR" counts and "a.drx" does not.
bool EndsInDr(const std::string& path) {
    return path.size() >= 3 && Q(path.substr(path.size() - 3)).compare(QLatin1String(".dr"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString DiscardQuestion(const std::string& projectName) {
    return QStringLiteral("Residente Daten ") + Q(projectName) + QStringLiteral(" löschen?");
}

FileCommands::FileCommands(Project& project, Dialogs& dialogs, std::string programDirectory, Hooks hooks)
    : project_(project), dialogs_(dialogs), programDirectory_(std::move(programDirectory)), hooks_(std::move(hooks)) {}

bool FileCommands::MayDiscard() {
    // An unmodified project goes without a question; with No as the default button, Enter keeps
    // the data.
    if (project_.Modified != kTrue) return true;
    return dialogs_.AskYesNo(DiscardQuestion(project_.ProjectName), Q(file_texts::kDiscardTitle), BoxIcon::Stop,
                             DefaultButton::No);
}

void FileCommands::ClearProject() {
    // The lock on the old file is released before the project is emptied, and Modified is reset
    // only after the summary has been refreshed.
    lock_.Release();
    kalu::ClearProject(project_);
    hooks_.setStatusLine(QString());
    hooks_.showSummary();
    project_.Modified = kFalse;
}

void FileCommands::New() {
    // Child windows are unloaded even when the user then declines to discard.
    hooks_.unloadChildren();
    if (!MayDiscard()) return;
    ClearProject();
}

void FileCommands::Open() {
    hooks_.unloadChildren();
    if (!MayDiscard()) return;
    ClearProject();
    const std::string& folder = project_.DataPath.empty() ? programDirectory_ : project_.DataPath;
    // The dialog starts in the data folder, or in the program folder when none is set, with a *.dr
    // pattern as the proposed name.
    project_.file.OpenPath = JoinPath(folder, "*.dr");
    if (ChooseOpenFile()) ReadProjectFile();
}

bool FileCommands::ChooseOpenFile() {
    const auto chosen = dialogs_.OpenFile({Q(project_.Titel) + kSixBlanks + QStringLiteral("Oeffnen KALU"),
                                           Q(project_.file.OpenPath), Q(kProjectFilter), 4});
    if (chosen) project_.file.OpenPath = U(*chosen);
    return chosen.has_value();
}

void FileCommands::ReadProjectFile() {
    const std::string& path = project_.file.OpenPath;
    if (auto holder = OtherHolder(path)) {
        const QString question = Q(path) + QLatin1Char(' ') + Q(file_texts::kHeldElsewhere) + QLatin1Char(' ') +
                                 Q(HolderText(*holder)) + QStringLiteral(".\n\n") + Q(file_texts::kOpenAnyway);
        if (!dialogs_.AskYesNo(question, Q(project_.Titel) + kSixBlanks + QStringLiteral("Oeffnen KALU"), BoxIcon::Stop,
                               DefaultButton::No))
            return;
    }
    if (auto failure = ReadProject(project_)) {
        dialogs_.ShowMessage(Q(failure->Message(kProjectOpenFailure)));
        return;
    }
    // The lock is taken only after a successful read.
    lock_ = ProjectLock::Take(project_.file.ProjectPath);
    hooks_.setStatusLine(Q(OpenedStatusLine(project_)));
    hooks_.showSummary();
}

// A project that has no file yet is saved under a name the user chooses.
void FileCommands::Save() {
    // SetProjectName derives the name. An empty name or a path without the .dr ending hands over
    // to SaveAs.
    SetProjectName(project_);
    if (project_.ProjectName.empty() || !EndsInDr(project_.file.ProjectPath)) {
        SaveAs();
        return;
    }
    // OnDisk, the state recorded at the last write, lets the write notice a file that was changed
    // or deleted since then.
    WriteProjectFile(project_.file.OnDisk);
}

bool FileCommands::MayOverwriteChanged(const std::string& path, DiskChange change) {
    // A file unchanged on disk is written without asking. A No leaves a note in the status line
    // and stops the save.
    if (change == DiskChange::None) return true;
    const bool deleted = change == DiskChange::Deleted;
    const QString question = QStringLiteral("Die Datei\n") + Q(path) + QLatin1Char('\n') +
                             Q(deleted ? file_texts::kDeletedOnDisk : file_texts::kChangedOnDisk) +
                             QStringLiteral("\n\n") +
                             Q(deleted ? file_texts::kCreateAnyway : file_texts::kOverwriteAnyway) +
                             QStringLiteral("\n\n") + Q(file_texts::kKeepBoth);
    if (dialogs_.AskYesNo(question, Q(project_.Titel) + kSixBlanks + QStringLiteral("Speichern"), BoxIcon::Stop,
                          DefaultButton::No))
        return true;
    hooks_.setStatusLine(QStringLiteral("Datei  ") + Q(path) + QStringLiteral("  ") + Q(file_texts::kNotSavedChanged));
    return false;
}

bool FileCommands::WriteProjectFile(const std::optional<DiskState>& known) {
    const std::string& path = project_.file.ProjectPath;
    // Without a known state no change check is made.
    if (known && !MayOverwriteChanged(path, ChangeOnDisk(*known, path))) return false;
    // The save date is set before writing, so the written file carries it.
    project_.ProjectInfo[kInfoSaveDate] = TodayText();
    DiskState written;
    if (auto failure = WriteProject(project_, path, &written)) {
        dialogs_.ShowMessage(Q(failure->Message(kSaveFailure)));
        return false;
    }
    project_.file.OnDisk = written;
    // A save under a new path moves the lock to that path; a save to the same path keeps the lock
    // already held.
    if (lock_.lockPath() != LockPathFor(path)) lock_ = ProjectLock::Take(path);
    hooks_.setStatusLine(QStringLiteral("Datei  ") + Q(path) + QStringLiteral("  gespeichert  ") + Q(TimeOfDayText()));
    hooks_.showSummary();
    project_.Modified = kFalse;
    return true;
}

void FileCommands::SaveAs() {
    if (project_.ProjectName.empty()) SetProjectName(project_);
    std::string& path = project_.file.ProjectPath;
    // Proposes folder/name.dr, for example the data folder plus "Pumpe.dr" for a project named
    // Pumpe.
    if (!EndsInDr(path)) {
        const std::string& folder = project_.DataPath.empty() ? programDirectory_ : project_.DataPath;
        path = JoinPath(folder, project_.ProjectName + ".dr");
    }
    const auto chosen = dialogs_.SaveFile({Q(project_.Titel) + kSixBlanks + QStringLiteral("Speichern unter"), Q(path),
                                           Q(kProjectFilter), 6});
    if (!chosen) return;
    std::string target = U(*chosen);
    if (!EndsInDr(target)) {
        // A name typed without the extension gets it; the dialog asked about replacing the name
        // as typed, so a file that exists under the completed name is asked about here.
        target += ".dr";
        if (std::filesystem::exists(target) &&
            !dialogs_.AskYesNo(Q(target) + QStringLiteral(" existiert bereits.\nSoll die Datei ersetzt werden?"),
                               Q(project_.Titel) + kSixBlanks + QStringLiteral("Speichern unter"), BoxIcon::Stop,
                               DefaultButton::No))
            return;
    }
    // Until the file is written, the project keeps its old name and path: a failed save changes
    // neither the caption nor where the next save goes.
    const std::string oldPath = path;
    const std::string oldName = project_.ProjectName;
    // Another name asks nothing: the dialog has asked about replacing what is there.
    const std::optional<DiskState> known =
        !oldPath.empty() && SameFile(target, oldPath) ? project_.file.OnDisk : std::nullopt;
    path = target;
    SetProjectName(project_);
    // An empty name derived from the new path counts as a bad file name. Either that or a failed
    // write restores the old path and name.
    const bool badName = project_.ProjectName.empty();
    if (badName) dialogs_.ShowMessage(Q(file_texts::kBadFileName), QString());
    if (badName || !WriteProjectFile(known)) {
        path = oldPath;
        project_.ProjectName = oldName;
    }
}

bool FileCommands::ConfirmClosing() {
    // Unsaved changes bring a question with No as the default. Otherwise a non-empty open text in
    // the project info brings a plain confirmation with Yes as the default. With neither, closing
    // goes ahead.
    hooks_.unloadChildren();
    if (project_.Modified == kTrue)
        return dialogs_.AskYesNo(Q(file_texts::kClosingUnsaved), Q(file_texts::kClosingUnsavedTitle), BoxIcon::Stop,
                                 DefaultButton::No);
    if (!project_.ProjectInfo[kInfoOpenText].empty())
        return dialogs_.AskYesNo(Q(file_texts::kConfirmClosing), Q(project_.Titel) + kSixBlanks + QStringLiteral("Beenden"),
                                 BoxIcon::None, DefaultButton::Yes);
    return true;
}

void FileCommands::WriteConfigurationAfterFailedStart() {
    // A failure is only reported in a message box.
    if (auto failure = WriteConfiguration(project_, programDirectory_))
        dialogs_.ShowMessage(Q(ConfigurationWriteMessage(*failure)));
}

}  // namespace kalu::ui
