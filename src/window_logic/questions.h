#pragma once

#include <optional>
#include <string>

#include "model/texts.h"

namespace kalu::logic {

// A file dialog as the window rules ask for it. `filter` is written "description|pattern", pairs
// joined by "|"; `initialFile` is a path, or a folder with a pattern such as "/d/*.dr".
struct FileRequest {
    std::string title;
    std::string initialFile;
    std::string filter;
};

// The filter of every dialog that lists project files; shown through Tr.
inline constexpr const char* kProjectFilter = ToTranslate("KALU-Dateien  *.dr|*.dr");

// What Yes does in a Yes/No question. A Yes that loses or overwrites something (deletes a heat
// exchanger, replaces a file, discards unsaved data, opens what another instance writes to) makes
// No the default button, which Enter presses, and shows the stop sign beside the text. A harmless
// Yes is the default button, without a sign. Esc always answers No.
enum class YesMeans { Harmless, Loss };

// Every question the program puts to the user: a message, a Yes/No question, a text to type, a
// file to open or to save to. The window rules ask it; the windows answer it with message boxes
// and dialogs (ui::Dialogs, which adds the printer dialog), the tests from a script.
class Questions {
public:
    virtual ~Questions() = default;
    // A message with only an OK button and no sign; an empty title stays empty.
    virtual void Tell(const std::string& text, const std::string& title) = 0;
    // True for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title, YesMeans yes) = 0;
    // The typed text; nothing when the user cancelled.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title) = 0;
    // The chosen full path; nothing when the user cancelled. A name that does not exist yet may
    // be chosen in both; the save dialog asks before it names a file that exists.
    virtual std::optional<std::string> ChooseFileToOpen(const FileRequest& request) = 0;
    virtual std::optional<std::string> ChooseFileToSave(const FileRequest& request) = 0;
};

}  // namespace kalu::logic
