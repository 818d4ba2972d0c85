#include "window_logic/file_commands.h"

#include <filesystem>
#include <string_view>

#include "model/install_layout.h"
#include "model/join_path.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/product_name.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "window_logic/caption.h"

namespace kalu::logic {

namespace {

// The name ends in ".dr", in any letter case.
bool EndsInDr(const std::string& path) {
    if (path.size() < 3) return false;
    const std::string_view end = std::string_view(path).substr(path.size() - 3);
    return end[0] == '.' && (end[1] == 'd' || end[1] == 'D') && (end[2] == 'r' || end[2] == 'R');
}

}  // namespace

std::string DiscardQuestion(const std::string& projectName) {
    return Joined({"Residente Daten ", projectName, " löschen?"});
}

FileCommands::FileCommands(Project& project, Questions& questions, std::string programDirectory, Hooks hooks)
    : project_(project), questions_(questions), programDirectory_(std::move(programDirectory)), hooks_(std::move(hooks)) {}

bool FileCommands::MayDiscard() {
    if (project_.Modified != kTrue) return true;
    return questions_.AskYesNo(DiscardQuestion(project_.ProjectName), file_texts::kDiscardTitle, false, true);
}

void FileCommands::ClearProject() {
    lock_.Release();
    kalu::ClearProject(project_);
    hooks_.setStatusLine({});
    hooks_.showSummary();
    project_.Modified = kFalse;
}

void FileCommands::New() {
    hooks_.unloadChildren();
    if (!MayDiscard()) return;
    ClearProject();
}

void FileCommands::Open() {
    hooks_.unloadChildren();
    if (!MayDiscard()) return;
    ClearProject();
    const std::string folder = project_.DataPath.empty() ? FallbackProjectFolder(programDirectory_) : project_.DataPath;
    project_.file.OpenPath = JoinPath(folder, "*.dr");
    if (ChooseOpenFile()) ReadProjectFile();
}

bool FileCommands::ChooseOpenFile() {
    const auto chosen =
        questions_.ChooseFileToOpen({Caption(project_, "Oeffnen KALU"), project_.file.OpenPath, kProjectFilter, 4});
    if (chosen) project_.file.OpenPath = *chosen;
    return chosen.has_value();
}

void FileCommands::ReadProjectFile() {
    const std::string& path = project_.file.OpenPath;
    if (auto holder = OtherHolder(path)) {
        const std::string question =
            Joined({path, " ", file_texts::kHeldElsewhere, " ", HolderText(*holder), ".\n\n", file_texts::kOpenAnyway});
        if (!questions_.AskYesNo(question, Caption(project_, "Oeffnen KALU"), false, true)) return;
    }
    if (auto failure = ReadProject(project_)) {
        questions_.Tell(failure->Message(kProjectOpenFailure), kProductName);
        return;
    }
    lock_ = ProjectLock::Take(project_.file.ProjectPath);
    hooks_.setStatusLine(OpenedStatusLine(project_));
    hooks_.showSummary();
}

// A project that has no file yet is saved under a name the user chooses.
void FileCommands::Save() {
    SetProjectName(project_);
    if (project_.ProjectName.empty() || !EndsInDr(project_.file.ProjectPath)) {
        SaveAs();
        return;
    }
    WriteProjectFile(project_.file.OnDisk);
}

bool FileCommands::MayOverwriteChanged(const std::string& path, DiskChange change) {
    if (change == DiskChange::None) return true;
    const bool deleted = change == DiskChange::Deleted;
    const std::string question =
        Joined({"Die Datei\n", path, "\n", deleted ? file_texts::kDeletedOnDisk : file_texts::kChangedOnDisk, "\n\n",
                deleted ? file_texts::kCreateAnyway : file_texts::kOverwriteAnyway, "\n\n", file_texts::kKeepBoth});
    if (questions_.AskYesNo(question, Caption(project_, "Speichern"), false, true)) return true;
    hooks_.setStatusLine(Joined({"Datei  ", path, "  ", file_texts::kNotSavedChanged}));
    return false;
}

bool FileCommands::WriteProjectFile(const std::optional<DiskState>& known) {
    const std::string& path = project_.file.ProjectPath;
    if (known && !MayOverwriteChanged(path, ChangeOnDisk(*known, path))) return false;
    project_.ProjectInfo[kInfoSaveDate] = TodayText();
    DiskState written;
    if (auto failure = WriteProject(project_, path, &written)) {
        questions_.Tell(failure->Message(kSaveFailure), kProductName);
        return false;
    }
    project_.file.OnDisk = written;
    if (lock_.lockPath() != LockPathFor(path)) lock_ = ProjectLock::Take(path);
    hooks_.setStatusLine(Joined({"Datei  ", path, "  gespeichert  ", TimeOfDayText()}));
    hooks_.showSummary();
    project_.Modified = kFalse;
    return true;
}

void FileCommands::SaveAs() {
    if (project_.ProjectName.empty()) SetProjectName(project_);
    std::string& path = project_.file.ProjectPath;
    if (!EndsInDr(path)) {
        const std::string folder = project_.DataPath.empty() ? FallbackProjectFolder(programDirectory_) : project_.DataPath;
        path = JoinPath(folder, project_.ProjectName + ".dr");
    }
    const auto chosen =
        questions_.ChooseFileToSave({Caption(project_, "Speichern unter"), path, kProjectFilter, 6});
    if (!chosen) return;
    std::string target = *chosen;
    if (!EndsInDr(target)) {
        // A name typed without the extension gets it; the dialog asked about replacing the name
        // as typed, so a file that exists under the completed name is asked about here.
        target += ".dr";
        if (std::filesystem::exists(target) &&
            !questions_.AskYesNo(Joined({target, " existiert bereits.\nSoll die Datei ersetzt werden?"}),
                                 Caption(project_, "Speichern unter"), false, true))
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
    const bool badName = project_.ProjectName.empty();
    if (badName) questions_.Tell(file_texts::kBadFileName, "");
    if (badName || !WriteProjectFile(known)) {
        path = oldPath;
        project_.ProjectName = oldName;
    }
}

bool FileCommands::ConfirmClosing() {
    hooks_.unloadChildren();
    if (project_.Modified == kTrue)
        return questions_.AskYesNo(file_texts::kClosingUnsaved, file_texts::kClosingUnsavedTitle, false, true);
    if (!project_.ProjectInfo[kInfoOpenText].empty())
        return questions_.AskYesNo(file_texts::kConfirmClosing, Caption(project_, "Beenden"), true,
                                   false);
    return true;
}

void FileCommands::WriteConfigurationAfterFailedStart() {
    if (auto failure = WriteConfiguration(project_, programDirectory_))
        questions_.Tell(ConfigurationWriteMessage(*failure), kProductName);
}

}  // namespace kalu::logic
