#pragma once

#include "model/help_text.h"
#include "model/project.h"
#include "model/types.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "window_logic/session.h"

class QPlainTextEdit;
class QPushButton;

namespace kalu::ui {

// frmHlp: shows the file named by HelpFile, read-only, with a zoom between 9 and 10 points and
// printing of the text. The file is read once, when the window loads.
class HelpWindow : public KaluWindow {
    Q_OBJECT

public:
    HelpWindow(Project& project, Session& session, Dialogs& dialogs);

    const HelpText& helpText() const { return help_; }
    // 9 or 10; 0 after a file that could not be read, until the zoom button is used.
    Single viewerFontSize() const { return viewerFontSize_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Load();
    void RestoreGeometry();
    void Zoom();
    void Print();
    void ApplyFontSize();

    Project& project_;
    Session& session_;
    Dialogs& dialogs_;
    HelpText help_;
    Single viewerFontSize_ = 0;

    QPlainTextEdit* txtHlp_;
    QPushButton* cmdZoom_;
    QPushButton* cmdPrint_;
};

}  // namespace kalu::ui
