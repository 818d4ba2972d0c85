#include "ui/design/design_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "model/product_name.h"
#include "ui/common/announce.h"
#include "ui/common/report_output.h"
#include "ui/common/bgr_color.h"
#include "ui/common/designed_font.h"
#include "ui/common/help_request.h"
#include "ui/common/locale_number.h"
#include "ui/common/qt_text.h"
#include "ui/common/remembered_position.h"
#include "ui/common/twips.h"
#include "ui/common/user_actions.h"
#include "ui/common/whole_text.h"
#include "ui/common/widget_colors.h"
#include "ui/common/window_print.h"
#include "ui/design/focus_signals.h"

namespace kalu::ui {

namespace {

using logic::DesignInput;

QColor Cyan() { return QColor(0, 255, 255); }

// Focus that comes back with the window (after a message box, another window or application)
// or goes with it, and focus taken by a list's popup, is no entering or leaving of an input.
bool IsWindowFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

QColor LineBackground(LineColor color) {
    return color == LineColor::Red      ? BgrColor(kErrorLineColor)
           : color == LineColor::Orange ? BgrColor(kHintLineColor)
                                        : DesignBackground();
}

}  // namespace

QColor DesignBackground() { return QColor(240, 240, 240); }

DesignWindow::DesignWindow(Project& project, Session& session, Dialogs& dialogs, WindowRegistry& windows,
                           std::string programDirectory)
    : project_(project),
      session_(session),
      dialogs_(dialogs),
      windows_(windows),
      programDirectory_(std::move(programDirectory)),
      form_(project, session,
            {[this](const std::string& text) { ShowFault(text); }, [] { return UserActions::Serial(); },
             [] { return DecimalSeparator(); }}) {
    setObjectName(QLatin1String(logic::RowOf(WindowKind::Design).objectName));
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
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const auto input = static_cast<DesignInput>(i);
        if (auto* box = qobject_cast<InputBox*>(Control(input))) {
            // Only the user's edits: the texts the view sets are the slot's already.
            connect(box, &QLineEdit::textEdited, this, [this, input](const QString& text) {
                form_.Type(input, U(text));
                ShowView();
            });
            connect(box, &InputBox::FocusEntered, this, [this, input](Qt::FocusReason r) { Entered(input, r); });
            connect(box, &InputBox::FocusLeft, this, [this, input](Qt::FocusReason r) { Left(input, r); });
        }
    }
    for (const logic::DesignInputRow& row : logic::kDesignInputs) {
        if (row.kind != logic::InputKind::RowList) continue;
        InputList* list = ListOf(row.input);
        const DesignInput input = row.input;
        connect(list, &InputList::FocusLeft, this, [this, input](Qt::FocusReason r) { Left(input, r); });
        connect(list, &QComboBox::activated, this, [this] { form_.ChooseInList(); });
    }
    connect(ListOf(DesignInput::Calc), &QComboBox::currentIndexChanged, this, [this](int position) {
        form_.ChooseCalc(position);
        ShowView();
    });
    connect(ListOf(DesignInput::Calc), &QComboBox::activated, this, [this] { form_.ConfirmCalc(); });
    for (QPushButton* button : {cmdPrev_, cmdNext_}) button->installEventFilter(this);
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { Navigate(-1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { Navigate(+1); });
    connect(cmdVerz_, &QPushButton::clicked, this, [this] { windows_.Show(WindowKind::Overview); });
    connect(cmdDetails_, &QPushButton::clicked, this, [this] {
        form_.ToggleDetails();
        ShowView();
    });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { PrintWindowImage(*client(), dialogs_); });
    connect(cmdReport_, &QPushButton::clicked, this, [this] {
        if (currentSlot() > 0) SaveReportPdf(project_, session_, dialogs_, {{currentSlot()}, programDirectory_, DecimalSeparator()});
    });
    connect(cmdHeatUp_, &QPushButton::clicked, this, [this] {
        session_.HeatUpWt = form_.currentSlot();
        windows_.Show(WindowKind::HeatUp);
    });
}

InputBox* DesignWindow::BoxOf(DesignInput input) const { return qobject_cast<InputBox*>(Control(input)); }

InputList* DesignWindow::ListOf(DesignInput input) const { return qobject_cast<InputList*>(Control(input)); }

std::optional<DesignInput> DesignWindow::InputOf(const QWidget* widget) const {
    const auto at = std::find(inputs_.begin(), inputs_.end(), widget);
    if (!widget || at == inputs_.end()) return std::nullopt;
    return static_cast<DesignInput>(at - inputs_.begin());
}

int DesignWindow::ListPosition(DesignInput input) const {
    const InputList* list = ListOf(input);
    return list ? list->currentIndex() : -1;
}

void DesignWindow::Entered(DesignInput input, Qt::FocusReason reason) {
    const bool entering = form_.Enter(input, IsWindowFocusChange(reason));
    ShowView();
    if (!entering || input == DesignInput::Tsbez) return;
    InputBox* box = BoxOf(input);
    box->setSelection(0, std::min<int>(9, static_cast<int>(box->text().size())));
}

void DesignWindow::Left(DesignInput input, Qt::FocusReason reason) {
    if (reason == Qt::ActiveWindowFocusReason)
        form_.LeaveWindow(input, ListPosition(input));
    else
        form_.Leave(input, IsWindowFocusChange(reason), ListPosition(input));
    ShowView();
}

void DesignWindow::TakePendingInput() {
    if (const auto input = InputOf(focusWidget())) {
        form_.LeaveWindow(*input, ListPosition(*input));
        ShowView();
    }
}

void DesignWindow::Navigate(int step) {
    form_.Navigate(step);
    BoxOf(DesignInput::Tsbez)->setFocus(Qt::OtherFocusReason);
    // The designation box had the focus already when the button took none: redraw all the same.
    if (form_.lastEntered() != DesignInput::Tsbez) Entered(DesignInput::Tsbez, Qt::OtherFocusReason);
}

// The box comes up over the window as it is at that moment: its title, the message lines of the
// calculation that failed, the inputs not yet redrawn.
void DesignWindow::ShowFault(const std::string& text) {
    ShowView();
    dialogs_.Tell(text, kProductName);
}

void DesignWindow::ShowBoxColor(DesignInput input) {
    const logic::BoxView& view = form_.view().box(input);
    auto& shown = shownBoxStates_[static_cast<std::size_t>(input)];
    const std::pair<bool, bool> state{view.refused, !view.enabled};
    if (state == shown) return;
    shown = state;
    QWidget* box = Control(input);
    const QColor color = view.refused   ? BgrColor(kRefusedBoxColor)
                         : view.enabled ? palette().color(QPalette::Active, QPalette::Base)
                                        : DesignBackground();
    SetRoleColor(box, QPalette::Base, color);
}

void DesignWindow::ShowView() {
    const logic::DesignView& view = form_.view();
    // Title and message lines come first: a fault box of the first calculation comes up over them.
    if (!view.title.empty()) {
        setWindowTitle(Q(view.title));
        lblHeader_->setText(Q(view.header));
        lblDatum_->setText(Q(view.date));
    }
    for (const auto& [line, message] : {std::pair{errorLine_, view.errorLine}, std::pair{hintLine_, view.hintLine}}) {
        const bool changed = line->text() != Q(message.text);
        ShowWholeText(line, Q(message.text));
        SetRoleColor(line, QPalette::Window, LineBackground(message.color));
        if (changed) AnnounceChange(line);
    }
    helpLine_->setText(Q(view.hint));
    if (view.redraws == 0) return;
    if (view.designationEntered != shownDesignationEntered_) {
        shownDesignationEntered_ = view.designationEntered;
        SetRoleColor(BoxOf(DesignInput::Tsbez), QPalette::Base, view.designationEntered ? Cyan() : QColor(Qt::white));
    }
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const auto input = static_cast<DesignInput>(i);
        if (logic::IsList(input) || input == DesignInput::Tsbez) continue;
        Control(input)->setEnabled(view.box(input).enabled);
        ShowBoxColor(input);
    }
    if (view.redraws != shownRedraws_) {
        shownRedraws_ = view.redraws;
        ShowRedrawn(view);
    }
}

// What only a redraw changes: box texts, list positions, results and details.
void DesignWindow::ShowRedrawn(const logic::DesignView& view) {
    txtR_->setText(Q(view.slotNumber));
    for (const logic::DesignInputRow& row : logic::kDesignInputs) {
        if (InputList* list = ListOf(row.input)) {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(view.box(row.input).position);
            continue;
        }
        InputBox* box = BoxOf(row.input);
        const QString text = Q(view.box(row.input).text);
        if (box->text() != text) box->setText(text);
        if (row.kind != logic::InputKind::Designation) FitBoxText(box);
    }
    for (const auto& [label, text] : results_) label->setText(Q(view.*text));
    lblCtr1_->setText(Q(view.details.fluid1));
    lblCtr2_->setText(Q(view.details.fluid2));
    lblVrtot_->setText(Q(view.details.tube));
    lblPdyn_->setText(Q(view.details.friction));
    heatingRateCaption_->setVisible(view.detailsShown);
    heatingRate_->setVisible(view.detailsShown);
    if (view.detailsShown) heatingRate_->setText(Q(view.dt));
    cmdDetails_->setText(Q(view.detailsButton));
}

void DesignWindow::Activated() {
    form_.Activate();
    ShowView();
    // The input that has the focus when the window opens is entered now that a slot is shown.
    if (qobject_cast<InputBox*>(focusWidget())) {
        const auto input = InputOf(focusWidget());
        if (input && input != form_.lastEntered()) Entered(*input, Qt::OtherFocusReason);
    }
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
    const auto focused = InputOf(focusWidget());
    form_.Close(focused, focused ? ListPosition(*focused) : -1);
    ShowView();
    StorePosition(*this, session_.windows.DesignLeft, session_.windows.DesignTop);
    KaluWindow::closeEvent(event);
}

}  // namespace kalu::ui
