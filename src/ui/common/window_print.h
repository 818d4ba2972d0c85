#pragma once

class QWidget;

namespace kalu::ui {

class Dialogs;

// Prints an image of a window's client area, as it is displayed, on one page: scaled to fit the
// printable area with its proportions kept, at its top left corner. The user chooses the
// printer first; a cancelled dialog or a printer that fails ends it silently, and no document
// is left open.
void PrintWindowImage(QWidget& clientArea, Dialogs& dialogs);

}  // namespace kalu::ui
