#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "ui/common/window_registry.h"
#include "window_logic/design_form.h"
#include "window_logic/session.h"

class QLabel;
class QPushButton;

namespace kalu::ui {

class InputBox;
class InputList;

// frmAuslegung: one heat exchanger of the project, edited in place. The rules live in
// logic::DesignForm; this window builds the controls, forwards the user's events to it and shows
// its view.
class DesignWindow : public KaluWindow {
    Q_OBJECT

public:
    DesignWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory);
    ~DesignWindow() override;

    // CurrentWt: the slot shown, 1..50; 0 until the first activation.
    Int16 currentSlot() const { return form_.currentSlot(); }
    bool detailsShown() const { return form_.detailsShown(); }

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void Activated() override;

public:
    void TakePendingInput() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildResultLabels();
    void BuildDecoration();
    void FillLists();
    void ConnectInputs();

    QWidget* Control(logic::DesignInput input) const { return inputs_[static_cast<std::size_t>(input)]; }
    InputBox* BoxOf(logic::DesignInput input) const;
    InputList* ListOf(logic::DesignInput input) const;
    std::optional<logic::DesignInput> InputOf(const QWidget* widget) const;
    int ListPosition(logic::DesignInput input) const;
    void Entered(logic::DesignInput input, Qt::FocusReason reason);
    // An input lost the focus: to another input, or with the window to another window.
    void Left(logic::DesignInput input, Qt::FocusReason reason);
    void Navigate(int step);
    void ShowFault(const std::string& text);
    // Copies the form's view onto the controls.
    void ShowView();
    void ShowRedrawn(const logic::DesignView& view);
    void ShowBoxColor(logic::DesignInput input);

    Project& project_;
    Session& session_;
    Dialogs& dialogs_;
    WindowRegistry& windows_;
    std::string programDirectory_;
    logic::DesignForm form_;

    // The controls of the inputs, indexed by logic::DesignInput, built from logic::kDesignInputs.
    std::array<QWidget*, logic::kDesignInputCount> inputs_{};
    std::array<QLabel*, logic::kDesignInputCount> captions_{};  // nullptr for an input without one
    // What the controls show of the view already: the redraw last copied, and each box's
    // refusal and enabled state as last coloured (as built: neither refused nor disabled).
    unsigned shownRedraws_ = 0;
    std::array<std::pair<bool, bool>, logic::kDesignInputCount> shownBoxStates_{};
    bool shownDesignationEntered_ = false;

    QPushButton* cmdDetails_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdHeatUp_ = nullptr;
    QPushButton* cmdReport_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdVerz_ = nullptr;
    QPushButton* cmdNext_ = nullptr;

    InputBox* txtR_ = nullptr;
    QLabel* lblHeader_ = nullptr;
    QLabel* lblDatum_ = nullptr;
    QLabel* helpLine_ = nullptr;   // lblHlz
    QLabel* errorLine_ = nullptr;  // lblMeld
    QLabel* hintLine_ = nullptr;   // lblMelo

    // The result labels of the redraw and the text of the view each shows.
    std::vector<std::pair<QLabel*, std::string logic::DesignView::*>> results_;
    QLabel* heatingRate_ = nullptr;         // lblDt
    QLabel* heatingRateCaption_ = nullptr;  // lbDt, shown with it
    QLabel* lblCtr1_ = nullptr;
    QLabel* lblCtr2_ = nullptr;
    QLabel* lblVrtot_ = nullptr;
    QLabel* lblPdyn_ = nullptr;
};

// Colours of the design window: its own background (also the neutral message lines), the
// entered designation box and buttons, and the two message line colours.
QColor DesignBackground();
inline constexpr unsigned int kErrorLineColor = 0x000000FF;
inline constexpr unsigned int kHintLineColor = 0x00C0E0FF;
// A box holding a text that was not taken.
inline constexpr unsigned int kRefusedBoxColor = 0x008080FF;

}  // namespace kalu::ui
