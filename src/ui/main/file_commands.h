#pragma once

#include <QString>
#include <functional>
#include <string>

#include "model/project.h"
#include "ui/common/dialogs.h"

namespace kalu::ui {

// The file menu's commands and the questions of closing: they own the life of the project in
// memory. The main window supplies how to unload the other windows, refresh the summary and set
// its status line.
class FileCommands {
public:
    struct Hooks {
        std::function<void()> unloadChildren;
        std::function<void()> showSummary;
        std::function<void(const QString&)> setStatusLine;
    };

    FileCommands(Project& project, Dialogs& dialogs, std::string programDirectory, Hooks hooks);

    void New();
    void Open();
    void Save();
    void SaveAs();

    // Empties the project, the status line and the summary.
    void ClearProject();
    // Reads project.file.OpenPath; on success the status line and the summary follow.
    void ReadProjectFile();

    // The questions before the program ends; false when the user keeps it open.
    bool ConfirmClosing();
    // The end of a failed start: writes the configuration file, reporting a failure.
    void WriteConfigurationAfterFailedStart();

private:
    bool MayDiscard();
    // Writes the project to its path; the status line, the summary and the modified flag follow
    // a success, a message box a failure.
    bool WriteProjectFile();
    void ChooseOpenFile();

    Project& project_;
    Dialogs& dialogs_;
    std::string programDirectory_;
    Hooks hooks_;
};

// Texts and titles of the file commands' message boxes.
namespace file_texts {
inline constexpr const char* kDiscardTitle = "Neues Projekt";
inline constexpr const char* kClosingUnsaved = "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?";
inline constexpr const char* kClosingUnsavedTitle = "Beenden";
inline constexpr const char* kConfirmClosing = "Beenden ?";
inline constexpr const char* kBadFileName = "NICHT gespeichert: Dateiname inkorrekt";
inline constexpr const char* kOpenCancelled = "Abbrechen gedrückt";
}  // namespace file_texts

// "Residente Daten " + name + " löschen?"
QString DiscardQuestion(const std::string& projectName);

}  // namespace kalu::ui
