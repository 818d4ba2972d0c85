#pragma once

#include <string>

#include "model/project.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "ui/common/window_registry.h"
#include "window_logic/session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalu::ui {

// frmBenutz: edits the default directory for project files (DataPath) and the language, and saves
// the configuration file. The language takes effect at the next start.
class ConfigWindow : public KaluWindow {
    Q_OBJECT

public:
    ConfigWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory);
    ~ConfigWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // F1 opens the program's help, as in the main window.
    bool PreviewKey(QKeyEvent* event) override;

private:
    void SearchDirectory();
    void SaveConfiguration();

    Project& project_;
    Session& session_;
    Dialogs& dialogs_;
    WindowRegistry& windows_;
    std::string programDirectory_;

    QLineEdit* txtPathDruvex_;
    QComboBox* cboLanguage_;
    QPushButton* cmdSave_;
    QLabel* lblMeld_;
    QLabel* lblHlz_;
};

// The folder part of a chosen path: everything up to and including its last "/", "\" or ":".
std::string FolderOfPath(const std::string& path);

}  // namespace kalu::ui
