#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/project.h"
#include "model/project_lock.h"
#include "model/texts.h"
#include "window_logic/questions.h"

namespace kalu::logic {

// The file menu's commands and the questions of closing: they own the life of the project in
// memory. The main window supplies how to unload the other windows, refresh the summary and set
// its status line.
class FileCommands {
public:
    struct Hooks {
        std::function<void()> unloadChildren;
        std::function<void()> showSummary;
        std::function<void(const std::string&)> setStatusLine;
    };

    FileCommands(Project& project, Questions& questions, std::string programDirectory, Hooks hooks);

    void New();
    void Open();
    void Save();
    void SaveAs();

    // Empties the project, the status line and the summary.
    void ClearProject();
    // Reads the project file at path in place of the project; on success the status line and the
    // summary follow, and the project is locked for other instances. A project another instance
    // holds is read only when the user says so. When it is not read, the project stays as it was.
    bool ReadProjectFile(const std::string& path);

    // The questions before the program ends; false when the user keeps it open.
    bool ConfirmClosing();
    // The end of a failed start: writes the configuration file, reporting a failure.
    void WriteConfigurationAfterFailedStart();

private:
    bool MayDiscard();
    // Writes the project to its path; the status line, the summary and the modified flag follow
    // a success, a message box a failure. `known` is what the file at that path was when the
    // project last read or saved it; when another program has changed it since, the user is
    // asked first.
    bool WriteProjectFile(const std::optional<DiskState>& known);
    bool MayOverwriteChanged(const std::string& path, DiskChange change);

    Project& project_;
    Questions& questions_;
    std::string programDirectory_;
    Hooks hooks_;
    ProjectLock lock_;
};

// Texts and titles of the file commands' message boxes, in German; shown through Tr.
namespace file_texts {
inline constexpr const char* kDiscardTitle = ToTranslate("Neues Projekt");
inline constexpr const char* kClosingUnsaved = ToTranslate("Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?");
inline constexpr const char* kClosingUnsavedTitle = ToTranslate("Beenden");
inline constexpr const char* kConfirmClosing = ToTranslate("Beenden ?");
inline constexpr const char* kBadFileName = ToTranslate("NICHT gespeichert: Dateiname inkorrekt");
// What happened to a file since it was opened, after "Die Datei\n<path>\n".
inline constexpr const char* kChangedOnDisk = ToTranslate("wurde seit dem Öffnen von einem anderen Programm geändert.");
inline constexpr const char* kDeletedOnDisk =
    ToTranslate("wurde seit dem Öffnen von einem anderen Programm gelöscht oder umbenannt.");
inline constexpr const char* kOverwriteAnyway = ToTranslate("Trotzdem überschreiben?");
inline constexpr const char* kCreateAnyway = ToTranslate("Trotzdem neu anlegen?");
inline constexpr const char* kKeepBoth = ToTranslate(
    "„Nein“ lässt die Datei unverändert. Beide Fassungen behalten Sie mit „Speichern unter“ unter einem anderen "
    "Namen.");
inline constexpr const char* kNotSavedChanged =
    ToTranslate("NICHT gespeichert (von anderem Programm geändert; beide Fassungen: „Speichern unter“)");
inline constexpr const char* kOpenAnyway = ToTranslate(
    "Was dort gespeichert wird, kann hier Gespeichertes überschreiben und umgekehrt.\n\nTrotzdem öffnen?");
}  // namespace file_texts

// "Residente Daten <name> löschen?" in the language in use.
std::string DiscardQuestion(const std::string& projectName);

// The folder where file dialogs start that have no file of the project to start from: the
// configured folder for projects, else FallbackProjectFolder (the home folder of an installed
// program, never one of the package's folders).
std::string ProjectFolder(const Project& project, const std::string& programDirectory);

// The folder where a file that belongs to the project (its heat-up curve, the project under
// another name) is proposed: the folder of the project's file, unless it has none or that is the
// package's data folder (the bundled example); else ProjectFolder.
std::string FolderBesideProject(const Project& project, const std::string& programDirectory);

// The file a save dialog's answer names. A name chosen without `extension` (".dr", ".csv"; any
// letter case) gets it; the dialog asked about replacing the name as chosen, so a file that
// exists under the completed name is asked about here, and No gives nothing.
std::optional<std::string> CompletedSaveName(const std::string& chosen, const std::string& extension,
                                             Questions& questions, const std::string& title);

// A file made from the project (the heat-up curve, the data sheet), saved through the save dialog:
// "<project>_<stem><extension>" (without a project name "<stem><extension>") is proposed in
// FolderBesideProject, a name chosen without the extension gets it (CompletedSaveName), and
// `write` writes the file there; a FileError it throws is told. The path written, if any.
struct FileFromProject {
    std::string dialogTitle;  // named in the dialog's caption
    std::string stem;
    std::string extension;
    std::string filter;
};
std::optional<std::string> SaveFileFromProject(const Project& project, Questions& questions,
                                               const std::string& programDirectory, const FileFromProject& file,
                                               const std::function<void(const std::string& path)>& write);

}  // namespace kalu::logic
