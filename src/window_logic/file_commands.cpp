#include "window_logic/file_commands.h"

#include <cctype>
#include <filesystem>
#include <string_view>

#include "model/file_error.h"
#include "model/install_layout.h"
#include "model/join_path.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/product_name.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "model/texts.h"
#include "window_logic/caption.h"

namespace kalu::logic {

namespace {

constexpr const char* kProjectExtension = ".dr";

// The name ends in the extension, in any letter case.
bool EndsIn(const std::string& path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    const std::string_view end = std::string_view(path).substr(path.size() - extension.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != std::tolower(static_cast<unsigned char>(extension[i])))
            return false;
    return true;
}

bool EndsInDr(const std::string& path) { return EndsIn(path, kProjectExtension); }

// The folder part of a path; "" for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// The bundled example lies among the package's files, where no user's file belongs.
bool InPackageFolder(const std::string& path) { return IsInstalledDataDirectory(FolderOf(path)); }

}  // namespace

std::string DiscardQuestion(const std::string& projectName) {
    return Args(Tr("Residente Daten %1 löschen?"), {projectName});
}

std::string ProjectFolder(const Project& project, const std::string& programDirectory) {
    return project.DataPath.empty() ? FallbackProjectFolder(programDirectory) : project.DataPath;
}

std::string FolderBesideProject(const Project& project, const std::string& programDirectory) {
    const std::string folder = FolderOf(project.file.ProjectPath);
    if (folder.empty() || InPackageFolder(project.file.ProjectPath)) return ProjectFolder(project, programDirectory);
    return folder;
}

std::optional<std::string> CompletedSaveName(const std::string& chosen, const std::string& extension,
                                             Questions& questions, const std::string& title) {
    if (EndsIn(chosen, extension)) return chosen;
    const std::string completed = chosen + extension;
    // A name too long or a folder not searchable counts as no file there; saving then says why.
    std::error_code unknown;
    if (std::filesystem::exists(completed, unknown) &&
        !questions.AskYesNo(Args(Tr("%1 existiert bereits.\nSoll die Datei ersetzt werden?"), {completed}), title,
                            YesMeans::Loss))
        return std::nullopt;
    return completed;
}

std::optional<std::string> SaveFileFromProject(const Project& project, Questions& questions,
                                               const std::string& programDirectory, const FileFromProject& file,
                                               const std::function<void(const std::string& path)>& write) {
    const std::string name =
        Joined({project.ProjectName.empty() ? "" : project.ProjectName + "_", file.stem, file.extension});
    const std::string title = Caption(project, file.dialogTitle);
    const auto chosen =
        questions.ChooseFileToSave({title, JoinPath(FolderBesideProject(project, programDirectory), name), file.filter});
    if (!chosen) return std::nullopt;
    const auto target = CompletedSaveName(*chosen, file.extension, questions, title);
    if (!target) return std::nullopt;
    try {
        write(*target);
    } catch (const FileError& error) {
        questions.Tell(error.Message(kSaveFailure), kProductName);
        return std::nullopt;
    }
    return target;
}

FileCommands::FileCommands(Project& project, Questions& questions, std::string programDirectory, Hooks hooks)
    : project_(project), questions_(questions), programDirectory_(std::move(programDirectory)), hooks_(std::move(hooks)) {}

bool FileCommands::MayDiscard() {
    if (project_.Modified != kTrue) return true;
    return questions_.AskYesNo(DiscardQuestion(project_.ProjectName), std::string(Tr(file_texts::kDiscardTitle)),
                               YesMeans::Loss);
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
    StartSlots(project_);
}

// The project and its windows stay as they are until a file is chosen; only then the windows
// close (a box being edited is taken) and unsaved data is asked about.
void FileCommands::Open() {
    const auto chosen = questions_.ChooseFileToOpen(
        {Caption(project_, Tr("Oeffnen KALU")), JoinPath(ProjectFolder(project_, programDirectory_), "*.dr"),
         std::string(Tr(kProjectFilter))});
    if (!chosen) return;
    hooks_.unloadChildren();
    if (!MayDiscard()) return;
    ReadProjectFile(*chosen);
}

bool FileCommands::ReadProjectFile(const std::string& path) {
    if (auto holder = OtherHolder(path)) {
        const std::string question =
            Joined({Args(Tr("%1 ist bereits geöffnet von %2."), {path, HolderText(*holder)}), "\n\n",
                    Tr(file_texts::kOpenAnyway)});
        if (!questions_.AskYesNo(question, Caption(project_, Tr("Oeffnen KALU")), YesMeans::Loss)) return false;
    }
    // Read beside the project, which a file that cannot be read leaves as it is.
    Project read = project_;
    kalu::ClearProject(read);
    read.file.OpenPath = path;
    if (auto failure = ReadProject(read)) {
        questions_.Tell(failure->Message(kProjectOpenFailure), kProductName);
        return false;
    }
    lock_.Release();
    project_ = std::move(read);
    lock_ = ProjectLock::Take(project_.file.ProjectPath);
    hooks_.setStatusLine(OpenedStatusLine(project_));
    hooks_.showSummary();
    return true;
}

// A project that has no file yet, or whose file is the bundled example, is saved under a name the
// user chooses.
void FileCommands::Save() {
    SetProjectName(project_);
    if (project_.ProjectName.empty() || !EndsInDr(project_.file.ProjectPath) || InPackageFolder(project_.file.ProjectPath)) {
        SaveAs();
        return;
    }
    WriteProjectFile(project_.file.OnDisk);
}

bool FileCommands::MayOverwriteChanged(const std::string& path, DiskChange change) {
    if (change == DiskChange::None) return true;
    const bool deleted = change == DiskChange::Deleted;
    const std::string question =
        Joined({Args(Tr("Die Datei\n%1\n%2"), {path, Tr(deleted ? file_texts::kDeletedOnDisk : file_texts::kChangedOnDisk)}),
                "\n\n", Tr(deleted ? file_texts::kCreateAnyway : file_texts::kOverwriteAnyway), "\n\n",
                Tr(file_texts::kKeepBoth)});
    if (questions_.AskYesNo(question, Caption(project_, Tr("Speichern")), YesMeans::Loss)) return true;
    hooks_.setStatusLine(Args(Tr("Datei  %1  %2"), {path, Tr(file_texts::kNotSavedChanged)}));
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
    hooks_.setStatusLine(Args(Tr("Datei  %1  gespeichert  %2"), {path, TimeOfDayText()}));
    hooks_.showSummary();
    project_.Modified = kFalse;
    return true;
}

void FileCommands::SaveAs() {
    if (project_.ProjectName.empty()) SetProjectName(project_);
    std::string& path = project_.file.ProjectPath;
    if (!EndsInDr(path)) path = JoinPath(ProjectFolder(project_, programDirectory_), project_.ProjectName + ".dr");
    // The bundled example is offered under its name in the user's folder.
    const std::string proposal =
        InPackageFolder(path) ? JoinPath(ProjectFolder(project_, programDirectory_), path.substr(path.find_last_of('/') + 1))
                              : path;
    const std::string title = Caption(project_, Tr("Speichern unter"));
    const auto chosen = questions_.ChooseFileToSave({title, proposal, std::string(Tr(kProjectFilter))});
    if (!chosen) return;
    const auto completed = CompletedSaveName(*chosen, kProjectExtension, questions_, title);
    if (!completed) return;
    const std::string target = *completed;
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
    if (badName) questions_.Tell(std::string(Tr(file_texts::kBadFileName)), "");
    if (badName || !WriteProjectFile(known)) {
        path = oldPath;
        project_.ProjectName = oldName;
    }
}

bool FileCommands::ConfirmClosing() {
    hooks_.unloadChildren();
    if (project_.Modified == kTrue)
        return questions_.AskYesNo(std::string(Tr(file_texts::kClosingUnsaved)),
                                   std::string(Tr(file_texts::kClosingUnsavedTitle)), YesMeans::Loss);
    if (!project_.ProjectInfo[kInfoOpenText].empty())
        return questions_.AskYesNo(std::string(Tr(file_texts::kConfirmClosing)), Caption(project_, Tr("Beenden")),
                                   YesMeans::Harmless);
    return true;
}

void FileCommands::WriteConfigurationAfterFailedStart() {
    if (auto failure = WriteConfiguration(project_, programDirectory_))
        questions_.Tell(ConfigurationWriteMessage(*failure), kProductName);
}

}  // namespace kalu::logic
