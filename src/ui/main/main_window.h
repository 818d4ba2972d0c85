#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "model/maker_notice.h"
#include "model/project.h"
#include "report/report_commands.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "ui/common/window_registry.h"
#include "window_logic/file_commands.h"
#include "window_logic/session.h"

class QLabel;
class QAction;

namespace kalu::ui {

// frmSelect: the start window. Runs the start-up, shows the project summary, carries the menu of
// file commands and of the other windows; closing it ends the program.
class MainWindow : public KaluWindow {
    Q_OBJECT

public:
    MainWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory);

    // The start-up: reads the start-up files and the project named by the arguments. False when
    // it failed; the window has then closed itself without being shown.
    bool Start(const QStringList& arguments);

    void ShowSummary();
    logic::FileCommands& fileCommands() { return fileCommands_; }
    QString statusLine() const;

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void Activated() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLabels();
    void BuildMenu();
    void ShowFromMenu(WindowKind kind);
    report::ReportScope WholeProject() const;
    static void TakePendingInputOfActiveWindow();
    QLabel* AddLabel(const char* name, const QString& text, int left, int top);
    void OpenCommandLineProject(const QStringList& arguments);

    Project& project_;
    Session& session_;
    // The configuration or a table could not be read: closing writes the configuration anew.
    bool startFailed_ = false;
    Dialogs& dialogs_;
    WindowRegistry& windows_;
    std::string programDirectory_;
    logic::FileCommands fileCommands_;

    QLabel* lblAnzwt_ = nullptr;
    QLabel* lblBerech_ = nullptr;
    QLabel* lblDatum_ = nullptr;
    QLabel* lblDatei_ = nullptr;
    QLabel* lblTitel_ = nullptr;
    QLabel* lblTitel2_ = nullptr;
    QLabel* lbMakerNotice_ = nullptr;
    QLabel* lblMakerNotice_ = nullptr;
};

}  // namespace kalu::ui
