#pragma once

#include <array>
#include <string>

#include "model/project.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "ui/common/window_registry.h"
#include "window_logic/session.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kalu::ui {

// frmStraenge: one line per heat exchanger of the project with the project's two remark lines;
// choosing a line opens it in the design window, and heat exchangers can be copied and deleted.
class OverviewWindow : public KaluWindow {
    Q_OBJECT

public:
    OverviewWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory);
    ~OverviewWindow() override;

    // Rebuilds the heading lines and the list; afterwards no line is selected.
    void FillOverview();

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void Activated() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    Int16 SelectedSlot() const;
    void Choose();
    void Copy();
    void Delete();

    Project& project_;
    Session& session_;
    Dialogs& dialogs_;
    WindowRegistry& windows_;
    std::string programDirectory_;

    QLabel* lblHeader_ = nullptr;
    QLabel* lblDatum_ = nullptr;
    QLineEdit* txtTabko1_ = nullptr;
    QLineEdit* txtTabko2_ = nullptr;
    QListWidget* lstRaeume_ = nullptr;
    // txtObj(24) and txtObj(25): the remark lines, by the project line they edit.
    std::array<QLineEdit*, 2> txtObj_{};
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdCopy_ = nullptr;
    QPushButton* cmdWahl_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdReport_ = nullptr;
    QLabel* lblHlz_ = nullptr;
};

}  // namespace kalu::ui
