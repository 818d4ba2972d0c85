#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "calc/ncalc.h"
#include "model/project.h"
#include "window_logic/session.h"
#include "ui/common/dialogs.h"
#include "ui/common/kalu_window.h"
#include "ui/common/window_registry.h"

class QLabel;
class QPushButton;

namespace kalu::ui {

class InputBox;
class InputList;

// frmAuslegung: one heat exchanger of the project, edited in place. Every change of a box goes
// straight into the slot; leaving an input calculates the slot, notes a modification and
// redraws every value.
class DesignWindow : public KaluWindow {
    Q_OBJECT

public:
    DesignWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory);
    ~DesignWindow() override;

    // CurrentWt: the slot shown, 1..50; 0 until the first activation.
    Int16 currentSlot() const { return currentWt_; }
    bool detailsShown() const { return showDetails_; }

    // Redraws every control from the slot; writing a box stores the value as shown.
    void ShowResults();

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void Activated() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A numeric box, the slot field its text goes into, the name the hint line gives it, and
    // the value the field held when the box was last drawn: a text that is no number keeps it.
    struct NumericBox {
        InputBox* box;
        Single HeatExchanger::*field;
        const char* name;
        Single kept = 0;
    };

    void BuildControls();
    void BuildResultLabels();
    void BuildDecoration();
    void FillLists();
    void ConnectInputs();

    HeatExchanger& Slot();
    void StoreBox(InputBox* box);
    void StoreTubeCount(const QString& text);
    void MarkRefused(InputBox* box, bool refused, const QString& hint = QString());
    NumericBox* NumericFor(InputBox* box);
    void Entered(QWidget* input, Qt::FocusReason reason);
    void Left(QWidget* input, Qt::FocusReason reason);
    void LeaveStep(QWidget* input);
    void CalcChosen(int position);
    void Calculate();
    void ShowMessageLines(const CalcOutcome& outcome);
    void ComputeInputSum();
    void TakeBaseline();
    void CheckModified();
    void ShowHint(const QString& text);
    void Navigate(int step);
    void ToggleDetails();
    void WriteBox(InputBox* box, const QString& text);
    void SetBoxEnabled(InputBox* box, bool enabled);

    Project& project_;
    Session& session_;
    Dialogs& dialogs_;
    WindowRegistry& windows_;
    std::string programDirectory_;

    Int16 currentWt_ = 0;
    bool showDetails_ = false;
    Single inputSum_ = 0;
    Single inputSumBase_ = 0;
    std::string tsbezNow_;
    std::string tsbezBase_;
    // The input whose entering was handled last; coming back to it from another window or a
    // message box is no new entering.
    QPointer<QWidget> lastEntered_;
    // The user typed or chose something that no leaving has calculated yet.
    bool editPending_ = false;
    // The user typed or chose something in the slot shown since its baseline was taken; only
    // then can a changed checksum be a modification (the redraw's rounding is none).
    bool userChanged_ = false;
    // The tube count as last drawn, kept when the box holds a text it does not take.
    Int16 keptPar_ = 1;
    // Boxes that hold a text not taken, and the hint that names the last of them; the hint stays
    // on the hint line after the box is left, until the next input is entered.
    std::vector<InputBox*> refused_;
    QString refusalHint_;
    bool redrawing_ = false;
    // The fault box last shown and the user action it was shown in.
    quint64 faultShownInAction_ = ~quint64{0};
    QString faultShownText_;

    InputBox* txtTsbez_ = nullptr;
    InputList* cboCalc_ = nullptr;
    InputBox* txtAetot_ = nullptr;
    InputBox* txtPar_ = nullptr;
    InputBox* txtDia_ = nullptr;
    InputBox* txtDe_ = nullptr;
    InputList* cboMaterial_ = nullptr;
    InputList* cboFluid1_ = nullptr;
    InputList* cboFluid2_ = nullptr;
    InputBox* txtT11_ = nullptr;
    InputBox* txtT22_ = nullptr;
    InputBox* txtT12_ = nullptr;
    InputBox* txtT21_ = nullptr;
    InputBox* txtFh2_ = nullptr;
    InputBox* txtQm1_ = nullptr;
    InputBox* txtQm2_ = nullptr;
    InputBox* txtVtot_ = nullptr;
    std::vector<NumericBox> numericBoxes_;

    QPushButton* cmdDetails_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdVerz_ = nullptr;
    QPushButton* cmdNext_ = nullptr;

    InputBox* txtR_ = nullptr;
    QLabel* lblHeader_ = nullptr;
    QLabel* lblDatum_ = nullptr;
    QLabel* lblHlz_ = nullptr;
    QLabel* lblMeld_ = nullptr;
    QLabel* lblMelo_ = nullptr;

    QLabel* lblDtm_ = nullptr;
    QLabel* lblQv1_ = nullptr;
    QLabel* lblQv2_ = nullptr;
    QLabel* lblH1_ = nullptr;
    QLabel* lblUe_ = nullptr;
    QLabel* lblH2_ = nullptr;
    QLabel* lblPhi_ = nullptr;
    QLabel* lblVv_ = nullptr;
    QLabel* lblDp_ = nullptr;
    QLabel* lblDt_ = nullptr;
    QLabel* lbDt_ = nullptr;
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
