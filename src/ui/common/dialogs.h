#pragma once

#include <QString>
#include <optional>

#include "model/product_name.h"
#include "window_logic/questions.h"

class QPrinter;
class QWidget;

namespace kalu::ui {

// Title of a message box that has none of its own.
inline constexpr const char* kProgramTitle = kProductName;

enum class BoxIcon { None, Stop };
enum class DefaultButton { Yes, No };

// File dialog settings as the windows give them. `filter` is written "description|pattern",
// pairs joined by "|"; `initialFile` is a path, or a folder with a pattern such as "/d/*.dr".
// Flag 2 asks before an existing file is replaced (flags 6 in the save dialog).
struct FileDialogRequest {
    QString title;
    QString initialFile;
    QString filter;
    int flags = 4;
};

using logic::kAskBeforeReplacing;
using logic::kProjectFilter;

// Every question the windows put to the user goes through this interface, so tests can answer
// without a person. Each window receives it; none keeps a global one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with only an OK button and no icon; an empty title stays empty.
    virtual void ShowMessage(const QString& text, const QString& title = QString::fromLatin1(kProgramTitle)) = 0;
    // Yes/No box; true only for Yes.
    virtual bool AskYesNo(const QString& text, const QString& title, BoxIcon icon, DefaultButton defaultButton) = 0;
    // One-line input box; nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& initial) = 0;
    // The chosen full path, or nullopt when the dialog was cancelled or failed.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
    // The printer dialog; false when cancelled. PDF output stays available.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

}  // namespace kalu::ui
