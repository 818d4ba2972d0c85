#pragma once

#include "model/project.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "window_logic/session.h"

namespace kalu::ui {

// Shows the picture file named by HelpFile, as chosen in the manual menu, at its own size with
// scroll bars when it is larger than the screen allows. Esc closes it.
class PictureWindow : public KaluWindow {
    Q_OBJECT

public:
    PictureWindow(const Project& project, const Session& session, Dialogs& dialogs);
};

// The description when a file holds no picture that can be shown.
inline constexpr const char* kNotAPicture = QT_TRANSLATE_NOOP("kalu::ui::PictureWindow", "Kein lesbares Bild");

}  // namespace kalu::ui
