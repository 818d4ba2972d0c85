#include "ui/main/file_commands.h"

#include "model/number_format.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "ui/common/qt_text.h"

namespace kalu::ui {

namespace {

constexpr const char* kSixBlanks = "      ";

bool EndsInDr(const std::string& path) {
    return path.size() >= 3 && Q(path.substr(path.size() - 3)).compare(QLatin1String(".dr"), Qt::CaseInsensitive) == 0;
}

bool EndsInSeparator(const std::string& path) { return !path.empty() && path.back() == '/'; }

}  // namespace

QString DiscardQuestion(const std::string& projectName) {
    return QStringLiteral("Residente Daten ") + Q(projectName) + QStringLiteral(" löschen?");
}

FileCommands::FileCommands(Project& project, Dialogs& dialogs, std::string programDirectory, Hooks hooks)
    : project_(project), dialogs_(dialogs), programDirectory_(std::move(programDirectory)), hooks_(std::move(hooks)) {}

bool FileCommands::MayDiscard() {
    if (project_.Modified != kTrue) return true;
    return dialogs_.AskYesNo(DiscardQuestion(project_.ProjectName), Q(file_texts::kDiscardTitle), BoxIcon::Stop,
                             DefaultButton::No);
}

void FileCommands::ClearProject() {
    kalu::ClearProject(project_);
    hooks_.setStatusLine(QString());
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
    const std::string& folder = project_.DataPath.empty() ? programDirectory_ : project_.DataPath;
    project_.file.OpenPath = folder + (EndsInSeparator(folder) ? "*.dr" : "/*.dr");
    ChooseOpenFile();
    if (project_.OpenCancelled == file_texts::kOpenCancelled) {
        project_.OpenCancelled.clear();
        return;
    }
    ReadProjectFile();
}

void FileCommands::ChooseOpenFile() {
    const auto chosen = dialogs_.OpenFile({Q(project_.Titel) + kSixBlanks + QStringLiteral("Oeffnen KALU"),
                                           Q(project_.file.OpenPath), Q(kProjectFilter), 4});
    if (chosen)
        project_.file.OpenPath = U(*chosen);
    else
        project_.OpenCancelled = file_texts::kOpenCancelled;
}

void FileCommands::ReadProjectFile() {
    if (auto failure = ReadProject(project_)) {
        dialogs_.ShowMessage(Q(failure->Message(kProjectOpenFailure)));
        return;
    }
    hooks_.setStatusLine(Q(OpenedStatusLine(project_)));
    hooks_.showSummary();
}

void FileCommands::Save() {
    SetProjectName(project_);
    const std::string& path = project_.file.ProjectPath;
    if (project_.ProjectName.empty() || !EndsInDr(path)) {
        dialogs_.ShowMessage(Q(file_texts::kBadFileName), QString());
        return;
    }
    project_.ProjectInfo[kInfoSaveDate] = TodayText();
    if (auto failure = WriteProject(project_, path)) {
        dialogs_.ShowMessage(Q(failure->Message(kSaveFailure)));
        return;
    }
    hooks_.setStatusLine(QStringLiteral("Datei  ") + Q(path) + QStringLiteral("  gespeichert  ") + Q(TimeOfDayText()));
    hooks_.showSummary();
    project_.Modified = kFalse;
}

void FileCommands::SaveAs() {
    if (project_.ProjectName.empty()) SetProjectName(project_);
    std::string& path = project_.file.ProjectPath;
    if (!EndsInDr(path)) {
        const std::string& folder = project_.DataPath.empty() ? programDirectory_ : project_.DataPath;
        path = folder + (EndsInSeparator(folder) ? "" : "/") + project_.ProjectName + ".dr";
    }
    const auto chosen = dialogs_.SaveFile({Q(project_.Titel) + kSixBlanks + QStringLiteral("Speichern unter"), Q(path),
                                           Q(kProjectFilter), 6});
    if (!chosen) return;
    path = U(*chosen);
    Save();
}

bool FileCommands::ConfirmClosing() {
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
    if (auto failure = WriteConfiguration(project_, programDirectory_))
        dialogs_.ShowMessage(Q(ConfigurationWriteMessage(*failure)));
}

}  // namespace kalu::ui
