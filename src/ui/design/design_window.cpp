#include "ui/design/design_window.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "calc/calc_messages.h"
#include "calc/design_warnings.h"
#include "model/number_format.h"
#include "model/typed_number.h"
#include "ui/common/bgr_color.h"
#include "ui/common/designed_font.h"
#include "ui/common/help_request.h"
#include "ui/common/locale_number.h"
#include "ui/common/qt_text.h"
#include "ui/common/remembered_position.h"
#include "ui/common/twips.h"
#include "ui/common/whole_text.h"
#include "ui/common/user_actions.h"
#include "ui/common/widget_colors.h"
#include "ui/common/window_print.h"
#include "ui/design/details_text.h"
#include "ui/design/focus_signals.h"
#include "ui/design/input_checksum.h"

namespace kalu::ui {

namespace {

constexpr const char* kHelpHint = " F1 = Hilfe";

QColor Cyan() { return QColor(0, 255, 255); }

QString Plain(Single value) { return Q(PlainText(value, DecimalSeparator())); }
QString PlainDouble(double value) { return Q(PlainTextDouble(value, DecimalSeparator())); }
QString Fixed(Single value, Int16 width, Int16 decimals) {
    return Q(FormatFixed(value, width, decimals, DecimalSeparator()));
}

// Focus that comes back with the window (after a message box, another window or application)
// or goes with it, and focus taken by a list's popup, is no entering or leaving of an input.
bool IsWindowFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

QColor DesignBackground() { return QColor(240, 240, 240); }

DesignWindow::DesignWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows, std::string programDirectory)
    : project_(project), session_(session), dialogs_(dialogs), windows_(windows), programDirectory_(std::move(programDirectory)) {
    setObjectName(QStringLiteral("frmAuslegung"));
    setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 8.25));
    SetClientSizeTwips(11760, 10815);
    PaintBackground(client(), DesignBackground());

    BuildDecoration();
    BuildControls();
    BuildResultLabels();
    FillLists();
    ConnectInputs();
    cancelButton()->setText(QStringLiteral("x"));

    RestorePosition(*this, session_.windows.DesignLeft, session_.windows.DesignTop);
}

DesignWindow::~DesignWindow() { DetachControls(); }

void DesignWindow::ConnectInputs() {
    for (InputBox* box : {txtTsbez_, txtAetot_, txtPar_, txtDia_, txtDe_, txtT11_, txtT22_, txtT12_, txtT21_, txtFh2_,
                          txtQm1_, txtQm2_, txtVtot_}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { StoreBox(box); });
        connect(box, &QLineEdit::textEdited, this, [this] { editPending_ = userChanged_ = true; });
        connect(box, &InputBox::FocusEntered, this, [this, box](Qt::FocusReason r) { Entered(box, r); });
        connect(box, &InputBox::FocusLeft, this, [this, box](Qt::FocusReason r) { Left(box, r); });
    }
    for (InputList* list : {cboMaterial_, cboFluid1_, cboFluid2_}) {
        connect(list, &InputList::FocusLeft, this, [this, list](Qt::FocusReason r) { Left(list, r); });
        connect(list, &QComboBox::activated, this, [this] { editPending_ = userChanged_ = true; });
    }
    connect(cboCalc_, &QComboBox::currentIndexChanged, this, &DesignWindow::CalcChosen);
    // A choice of the user that changes the calculation type is work to be saved.
    connect(cboCalc_, &QComboBox::activated, this, [this] {
        userChanged_ = true;
        if (currentWt_ >= 1) CheckModified();
    });
    for (QPushButton* button : {cmdPrev_, cmdNext_}) button->installEventFilter(this);
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { Navigate(-1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { Navigate(+1); });
    connect(cmdVerz_, &QPushButton::clicked, this, [this] { windows_.Show(WindowKind::Overview); });
    connect(cmdDetails_, &QPushButton::clicked, this, &DesignWindow::ToggleDetails);
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { PrintWindowImage(*client(), dialogs_); });
}

HeatExchanger& DesignWindow::Slot() { return project_.slots[static_cast<std::size_t>(currentWt_)]; }

DesignWindow::NumericBox* DesignWindow::NumericFor(InputBox* box) {
    for (NumericBox& numeric : numericBoxes_)
        if (numeric.box == box) return &numeric;
    return nullptr;
}

// A typed text goes into the slot when it is a number (either decimal separator, in every
// locale). Any other text is not taken: the field keeps the value last drawn, never a part typed
// on the way, and the box is marked until it holds a number again.
void DesignWindow::StoreBox(InputBox* box) {
    if (currentWt_ < 1) return;
    HeatExchanger& slot = Slot();
    const QString text = box->text();
    if (box == txtTsbez_) {
        slot.Tsbez = U(text);
    } else if (box == txtPar_) {
        StoreTubeCount(text);
    } else if (NumericBox* numeric = NumericFor(box)) {
        const auto value = ReadTypedSingle(U(text));
        slot.*numeric->field = value ? *value : numeric->kept;
        MarkRefused(box, !value, QStringLiteral(" Eingabe nicht lesbar: %1   ").arg(QLatin1String(numeric->name)));
    }
}

void DesignWindow::StoreTubeCount(const QString& text) {
    const auto count = TubeCountFromText(U(text));
    Slot().Par = count ? *count : keptPar_;
    const bool number = ReadTypedNumber(U(text)).has_value();
    MarkRefused(txtPar_, !count,
                number ? QStringLiteral(" Parallel nur %1 bis %2   ").arg(kFewestTubes).arg(kMostTubes)
                       : QStringLiteral(" Eingabe nicht lesbar: Parallel   "));
}

void DesignWindow::MarkRefused(InputBox* box, bool refused, const QString& hint) {
    const auto at = std::find(refused_.begin(), refused_.end(), box);
    const bool wasRefused = at != refused_.end();
    if (refused) {
        if (!wasRefused) refused_.push_back(box);
        refusalHint_ = hint;
        ShowHint(hint);
        SetRoleColor(box, QPalette::Base, BgrColor(kRefusedBoxColor));
    } else if (wasRefused) {
        refused_.erase(at);
        // Typed into a number again: the hint has done its work. Drawn anew with the kept value,
        // it stays, so the user learns why the old value came back.
        if (!redrawing_ && refused_.empty()) {
            refusalHint_.clear();
            ShowHint(QString());
        }
        SetRoleColor(box, QPalette::Base, box->isEnabled() ? palette().color(QPalette::Active, QPalette::Base)
                                                           : DesignBackground());
    }
}

void DesignWindow::Entered(QWidget* input, Qt::FocusReason reason) {
    if (currentWt_ < 1) return;
    if (IsWindowFocusChange(reason) && input == lastEntered_) return;
    lastEntered_ = input;
    // A text just refused stays named until the user has seen it once more.
    ShowHint(refusalHint_.isEmpty() ? QString::fromLatin1(kHelpHint) : refusalHint_);
    refusalHint_.clear();
    if (input != txtTsbez_) {
        auto* box = static_cast<InputBox*>(input);
        box->setSelection(0, std::min<int>(9, static_cast<int>(box->text().size())));
        return;
    }
    SetRoleColor(txtTsbez_, QPalette::Base, Cyan());
    ShowResults();
    Calculate();
    ShowResults();
    TakeBaseline();
}

void DesignWindow::Left(QWidget* input, Qt::FocusReason reason) {
    if (currentWt_ < 1 || IsWindowFocusChange(reason)) return;
    LeaveStep(input);
}

void DesignWindow::LeaveStep(QWidget* input) {
    HeatExchanger& slot = Slot();
    if (input == txtTsbez_) {
        SetRoleColor(txtTsbez_, QPalette::Base, Qt::white);
    } else if (input == txtQm1_) {
        slot.Qm1 = slot.Qm1h / 3600.0f;
    } else if (input == txtQm2_) {
        slot.Qm2 = slot.Qm2h / 3600.0f;
    } else if (input == cboMaterial_ || input == cboFluid1_ || input == cboFluid2_) {
        // A list that shows no entry (its row lies beyond the current table) keeps the field.
        const int position = static_cast<InputList*>(input)->currentIndex();
        if (position >= 0) {
            Int16& field = input == cboMaterial_ ? slot.Material : input == cboFluid1_ ? slot.Fluid1 : slot.Fluid2;
            field = static_cast<Int16>(position);
        }
    }
    Calculate();
    CheckModified();
    ShowResults();
}

void DesignWindow::CalcChosen(int position) {
    if (currentWt_ < 1 || position < 0) return;
    Slot().Calc = static_cast<Int16>(position);
    ShowResults();
}

void DesignWindow::Calculate() {
    const CalcOutcome outcome = Ncalc(project_, currentWt_);
    ShowMessageLines(outcome);
    if (!outcome.fault) return;
    // Activation and entering calculate within one action too: the user hears of a fault once.
    const QString text = Q(calc::message::FaultText(*outcome.fault));
    if (faultShownInAction_ == UserActions::Serial() && faultShownText_ == text) return;
    faultShownInAction_ = UserActions::Serial();
    faultShownText_ = text;
    dialogs_.ShowMessage(text);
}

void DesignWindow::ShowMessageLines(const CalcOutcome& outcome) {
    MessageLine hints = outcome.hintLine;
    if (!outcome.warnings.empty()) {
        hints.text += calc::WarningLine(outcome.warnings);
        hints.color = LineColor::Orange;
    }
    const auto show = [](QLabel* line, const MessageLine& message) {
        ShowWholeText(line, Q(message.text));
        const QColor color = message.color == LineColor::Red      ? BgrColor(kErrorLineColor)
                             : message.color == LineColor::Orange ? BgrColor(kHintLineColor)
                                                                  : DesignBackground();
        SetRoleColor(line, QPalette::Window, color);
    };
    show(lblMeld_, outcome.errorLine);
    show(lblMelo_, hints);
}

// InputSum and TsbezNow of the slot shown.
void DesignWindow::ComputeInputSum() {
    inputSum_ = InputChecksum(Slot());
    tsbezNow_ = Slot().Tsbez;
}

void DesignWindow::TakeBaseline() {
    ComputeInputSum();
    inputSumBase_ = inputSum_;
    tsbezBase_ = tsbezNow_;
    userChanged_ = false;
}

// Only what the user typed or chose can modify the project; the redraw stores the values as
// shown, rounded, and the next calculation moves the results again, which is no change of work.
void DesignWindow::CheckModified() {
    ComputeInputSum();
    if (!userChanged_) return;
    if (std::fabs(double{inputSum_} - inputSumBase_) > kChecksumTolerance || tsbezNow_ != tsbezBase_) {
        project_.Modified = kTrue;
        project_.slots[0].Status = kFalse;
    }
}

void DesignWindow::ShowHint(const QString& text) { lblHlz_->setText(text.isEmpty() ? QString::fromLatin1(kHelpHint) : text); }

void DesignWindow::Navigate(int step) {
    if ((step < 0 && currentWt_ > 1) || (step > 0 && currentWt_ < kMaxSlot)) currentWt_ = static_cast<Int16>(currentWt_ + step);
    lastEntered_ = nullptr;
    txtTsbez_->setFocus(Qt::OtherFocusReason);
    // The designation box had the focus already when the button took none: redraw all the same.
    if (lastEntered_ != txtTsbez_) Entered(txtTsbez_, Qt::OtherFocusReason);
}

void DesignWindow::ToggleDetails() {
    showDetails_ = !showDetails_;
    ShowResults();
}

void DesignWindow::WriteBox(InputBox* box, const QString& text) {
    if (box->text() == text)
        StoreBox(box);  // the same text raises no change, yet the field takes the value as shown
    else
        box->setText(text);
    if (NumericBox* numeric = NumericFor(box)) numeric->kept = Slot().*numeric->field;
    if (box == txtPar_) keptPar_ = Slot().Par;
    if (box != txtTsbez_) FitBoxText(box);
}

void DesignWindow::SetBoxEnabled(InputBox* box, bool enabled) {
    box->setEnabled(enabled);
    if (std::find(refused_.begin(), refused_.end(), box) != refused_.end()) return;
    SetRoleColor(box, QPalette::Base, enabled ? palette().color(QPalette::Active, QPalette::Base) : DesignBackground());
}

void DesignWindow::ShowResults() {
    if (currentWt_ < 1) return;
    const QScopedValueRollback redrawing(redrawing_, true);
    HeatExchanger& slot = Slot();
    txtR_->setText(QStringLiteral(" ") + QString::number(currentWt_));

    if (slot.Calc == 0 || slot.Calc == 1) {
        cboCalc_->setCurrentIndex(slot.Calc);  // a new position runs the choice handling, nested
    } else {
        const QSignalBlocker quiet(cboCalc_);  // a type the list does not know stays in the slot
        cboCalc_->setCurrentIndex(-1);
    }
    const bool massFlowsGiven = slot.Calc != 0;
    SetBoxEnabled(txtT12_, !massFlowsGiven);
    SetBoxEnabled(txtT22_, !massFlowsGiven);
    SetBoxEnabled(txtQm1_, massFlowsGiven);
    SetBoxEnabled(txtQm2_, massFlowsGiven);

    WriteBox(txtTsbez_, Q(slot.Tsbez));
    WriteBox(txtAetot_, Plain(slot.Aetot));
    WriteBox(txtDia_, Plain(slot.Dia));
    WriteBox(txtDe_, Plain(slot.De));
    if (slot.Par <= 0) slot.Par = 1;
    WriteBox(txtPar_, Plain(slot.Par));

    cboMaterial_->setCurrentIndex(slot.Material);
    cboFluid1_->setCurrentIndex(slot.Fluid1);
    cboFluid2_->setCurrentIndex(slot.Fluid2);

    WriteBox(txtT11_, Plain(slot.T11));
    WriteBox(txtT12_, PlainDouble(RoundTo2(slot.T12)));
    WriteBox(txtT21_, Plain(slot.T21));
    WriteBox(txtT22_, PlainDouble(RoundTo2(slot.T22)));
    lblDtm_->setText(Fixed(slot.Dtm, 6, 1));
    if (slot.Fh2 == 0) slot.Fh2 = 0.8f;
    WriteBox(txtFh2_, Plain(slot.Fh2));
    lblH1_->setText(Fixed(slot.H1, 8, 0));
    lblH2_->setText(Fixed(slot.H2, 8, 0));
    WriteBox(txtQm1_, PlainDouble(RoundWhole(double{slot.Qm1} * 3600.0)));
    WriteBox(txtQm2_, PlainDouble(RoundWhole(double{slot.Qm2} * 3600.0)));

    lblQv1_->setText(Fixed(slot.Qv1 * 3600.0f, 8, 3));
    lblQv2_->setText(Fixed(slot.Qv2 * 3600.0f, 8, 3));
    lblUe_->setText(Fixed(slot.Ue, 8, 0));
    lblPhi_->setText(Fixed(slot.Phi / 1000.0f, 8, 1));
    lblVv_->setText(Fixed(slot.Vv, 8, 3));
    lblDp_->setText(Fixed(slot.Dp / 1000.0f, 8, 1));
    WriteBox(txtVtot_, Plain(slot.Vtot));

    if (showDetails_) {
        const DetailsText details = BuildDetails(slot, DecimalSeparator());
        lblCtr1_->setText(Q(details.fluid1));
        lblCtr2_->setText(Q(details.fluid2));
        lblVrtot_->setText(Q(details.tube));
        lblPdyn_->setText(Q(details.friction));
        lbDt_->setVisible(true);
        lblDt_->setVisible(true);
        lblDt_->setText(Fixed(slot.Dt, 8, 1));
        cmdDetails_->setText(QStringLiteral("-Details"));
    } else {
        for (QLabel* label : {lblCtr1_, lblCtr2_, lblVrtot_, lblPdyn_}) label->clear();
        lbDt_->setVisible(false);
        lblDt_->setVisible(false);
        cmdDetails_->setText(QStringLiteral("Details"));
    }
    editPending_ = false;
}

void DesignWindow::Activated() {
    setWindowTitle(Q(project_.Titel) + QStringLiteral("      Auslegung      ") + Q(project_.ProjectName));
    lblHeader_->setText(Q(project_.ProjectName));
    lblDatum_->setText(Q(TodayText()));
    if (session_.SelectedWt > 0) {
        currentWt_ = session_.SelectedWt;
        session_.SelectedWt = 0;
    }
    if (currentWt_ <= 0 || currentWt_ > kMaxSlot) currentWt_ = 1;
    Calculate();
    ShowResults();
    TakeBaseline();
    // The input that has the focus when the window opens is entered now that a slot is shown.
    if (auto* input = qobject_cast<InputBox*>(focusWidget()); input && input != lastEntered_)
        Entered(input, Qt::OtherFocusReason);
}

bool DesignWindow::PreviewKey(QKeyEvent* event) {
    if (event->key() != Qt::Key_F1 || event->modifiers() != Qt::NoModifier) return false;
    ShowHelpFile(session_, windows_, programDirectory_, kHeatExchangerHelpFile);
    return true;
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdPrev_ || watched == cmdNext_) {
        auto* button = static_cast<QPushButton*>(watched);
        if (event->type() == QEvent::FocusIn) SetRoleColor(button, QPalette::Button, Cyan());
        if (event->type() == QEvent::FocusOut) SetRoleColor(button, QPalette::Button, DesignBackground());
    }
    return KaluWindow::eventFilter(watched, event);
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    // An edit typed just before closing is calculated and counted like any other, so closing
    // the program asks about it. Without one, closing leaves the modified flag alone.
    QWidget* focused = focusWidget();
    const bool isInput = qobject_cast<InputBox*>(focused) || qobject_cast<InputList*>(focused);
    if (currentWt_ >= 1 && editPending_ && isInput && focused != txtR_ && focused != cboCalc_) LeaveStep(focused);
    StorePosition(*this, session_.windows.DesignLeft, session_.windows.DesignTop);
    KaluWindow::closeEvent(event);
}

}  // namespace kalu::ui
