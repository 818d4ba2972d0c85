#include "window_logic/design_form.h"

#include <algorithm>
#include <cmath>

#include "calc/calc_messages.h"
#include "calc/design_warnings.h"
#include "model/joined.h"
#include "window_logic/shown_table_name.h"
#include "model/number_format.h"
#include "model/texts.h"
#include "model/typed_number.h"
#include "window_logic/caption.h"
#include "window_logic/input_checksum.h"

namespace kalu::logic {

namespace {

constexpr const char* kHelpHint = ToTranslate(" F1 = Hilfe");

// Why a typed text is not taken, as the help line shows it.
std::string RefusalHint(TypedRefusal refusal, std::string_view name, const std::string& text) {
    return Joined({" ", RefusalText(refusal, name, text, calc::message::MessageSeparator()), "   "});
}

}  // namespace

DesignForm::DesignForm(Project& project, Session& session, DesignHooks hooks)
    : project_(project), session_(session), hooks_(std::move(hooks)) {}

HeatExchanger& DesignForm::Slot() { return project_.slots[static_cast<std::size_t>(currentWt_)]; }

void DesignForm::Type(DesignInput input, const std::string& text) {
    view_.box(input).text = text;
    editPending_ = userChanged_ = true;
    StoreBox(input, text);
    StoreMassFlowPerSecond(input);
}

// qm,1 and qm,2 are typed in kg/h and calculated in kg/s: both fields follow a typed number at
// once, and a text not taken gives both back as last drawn. Only typing sets the kg/s value, so
// passing through the box never moves it to a rounded or older kg/h figure.
void DesignForm::StoreMassFlowPerSecond(DesignInput input) {
    const DesignInputRow& row = RowOf(input);
    if (currentWt_ < 1 || row.kind != InputKind::MassFlow) return;
    HeatExchanger& slot = Slot();
    const Single kept = kept_[static_cast<std::size_t>(input)].perSecond;
    slot.*row.perSecond = view_.box(input).refused ? kept : slot.*row.number / 3600.0f;
}

// A typed text goes into the slot when its field takes it (model/typed_number.h: either decimal
// separator, in every locale; not ambiguous, in range, held as typed). Any other text is not
// taken: the field keeps the value last drawn, never a part typed on the way, and the box is
// marked until it holds a number again; the help line says why.
void DesignForm::StoreBox(DesignInput input, const std::string& text) {
    if (currentWt_ < 1) return;
    const DesignInputRow& row = RowOf(input);
    switch (row.kind) {
        case InputKind::Designation: Slot().Tsbez = text; break;
        case InputKind::TubeCount: StoreTubeCount(input, text); break;
        case InputKind::Number:
        case InputKind::MassFlow: {
            const TypedReading<Single> typed = CheckTypedSingle(text);
            Slot().*row.number = typed.value ? *typed.value : kept_[static_cast<std::size_t>(input)].number;
            MarkRefused(input, !typed.value, RefusalHint(typed.refusal, Tr(row.name), text));
            break;
        }
        case InputKind::TypeList:
        case InputKind::RowList: break;
    }
}

void DesignForm::StoreTubeCount(DesignInput input, const std::string& text) {
    const DesignInputRow& row = RowOf(input);
    const auto count = TubeCountFromText(text);
    Slot().*row.whole = count ? *count : kept_[static_cast<std::size_t>(input)].whole;
    const TypedRefusal refusal = CheckTypedNumber(text).refusal;
    const std::string range = Joined(
        {" ", Args(Tr("%1 nur %2 bis %3"), {Tr(row.name), std::to_string(kFewestTubes), std::to_string(kMostTubes)}), "   "});
    MarkRefused(input, !count, refusal == TypedRefusal::None ? range : RefusalHint(refusal, Tr(row.name), text));
}

void DesignForm::MarkRefused(DesignInput input, bool refused, const std::string& hint) {
    const auto at = std::find(refused_.begin(), refused_.end(), input);
    const bool wasRefused = at != refused_.end();
    if (refused) {
        if (!wasRefused) refused_.push_back(input);
        refusalHint_ = hint;
        ShowHint(hint);
    } else if (wasRefused) {
        refused_.erase(at);
        // Typed into a number again: the hint has done its work. Drawn anew with the kept value,
        // it stays, so the user learns why the old value came back.
        if (!redrawing_ && refused_.empty()) {
            refusalHint_.clear();
            ShowHint({});
        }
    }
    view_.box(input).refused = refused;
}

bool DesignForm::Enter(DesignInput input, bool windowFocusChange) {
    if (currentWt_ < 1) return false;
    if (windowFocusChange && lastEntered_ == input) return false;
    lastEntered_ = input;
    // A text just refused stays named until the user has seen it once more.
    ShowHint(refusalHint_.empty() ? std::string(Tr(kHelpHint)) : refusalHint_);
    refusalHint_.clear();
    if (input != DesignInput::Tsbez) return true;
    view_.designationEntered = true;
    Redraw();
    Calculate();
    Redraw();
    TakeBaseline();
    return true;
}

void DesignForm::Leave(DesignInput input, bool windowFocusChange, int listPosition) {
    if (currentWt_ < 1 || windowFocusChange) return;
    LeaveStep(input, listPosition);
}

// Another window (of the program or not) takes the focus: what the user typed or chose in
// `input` is taken now, as leaving the input would take it; otherwise a choice in a list would
// be drawn over by the next activation. Nothing happens when there is nothing new.
void DesignForm::LeaveWindow(DesignInput input, int listPosition) {
    if (currentWt_ < 1 || !editPending_ || input == DesignInput::Calc) return;
    LeaveStep(input, listPosition);
}

void DesignForm::LeaveStep(DesignInput input, int listPosition) {
    // A fault box raised by the calculation below takes the focus from the window; that is no
    // second leaving.
    editPending_ = false;
    const DesignInputRow& row = RowOf(input);
    if (row.kind == InputKind::Designation) view_.designationEntered = false;
    // A list that shows no entry (its row lies beyond the current table) keeps the field.
    if (row.kind == InputKind::RowList && listPosition >= 0) Slot().*row.whole = static_cast<Int16>(listPosition);
    Calculate();
    CheckModified();
    Redraw();
}

void DesignForm::ChooseInList() { editPending_ = userChanged_ = true; }

void DesignForm::ChooseCalc(int position) {
    if (currentWt_ < 1 || position < 0) return;
    Slot().Calc = static_cast<Int16>(position);
    Redraw();
}

// A choice of the user that changes the calculation type is work to be saved.
void DesignForm::ConfirmCalc() {
    userChanged_ = true;
    if (currentWt_ >= 1) CheckModified();
}

void DesignForm::Calculate() {
    const CalcOutcome outcome = Ncalc(project_, currentWt_);
    ShowMessageLines(outcome);
    if (!outcome.fault) return;
    // Activation and entering calculate within one action too: the user hears of a fault once.
    const std::string text = calc::message::FaultText(*outcome.fault);
    const std::uint64_t action = hooks_.userAction();
    if (faultShownInAction_ == action && faultShownText_ == text) return;
    faultShownInAction_ = action;
    faultShownText_ = text;
    hooks_.showFault(text);
}

void DesignForm::ShowMessageLines(const CalcOutcome& outcome) {
    view_.errorLine = outcome.errorLine;
    view_.hintLine = outcome.hintLine;
    // Messages name fluid rows as the table writes them; the window shows them as its lists do.
    view_.errorLine.text = ShownTableName(calc::message::WithMessageSeparator(view_.errorLine.text));
    view_.hintLine.text = ShownTableName(calc::message::WithMessageSeparator(view_.hintLine.text));
    if (!outcome.warnings.empty()) {
        view_.hintLine.text += calc::WarningLine(outcome.warnings);
        view_.hintLine.color = LineColor::Orange;
    }
}

// InputSum and TsbezNow of the slot shown.
void DesignForm::ComputeInputSum() {
    inputSum_ = InputChecksum(Slot());
    tsbezNow_ = Slot().Tsbez;
}

void DesignForm::TakeBaseline() {
    ComputeInputSum();
    inputSumBase_ = inputSum_;
    tsbezBase_ = tsbezNow_;
    userChanged_ = false;
}

// Only what the user typed or chose can modify the project; a calculation moves the results in
// the checksum (the outlet temperatures or the flows it finds), which is no change of work.
void DesignForm::CheckModified() {
    ComputeInputSum();
    if (!userChanged_) return;
    if (std::fabs(double{inputSum_} - inputSumBase_) > kChecksumTolerance || tsbezNow_ != tsbezBase_) {
        project_.Modified = kTrue;
        project_.slots[0].Status = kFalse;
    }
}

void DesignForm::ShowHint(const std::string& text) { view_.hint = text.empty() ? std::string(Tr(kHelpHint)) : text; }

void DesignForm::Navigate(int step) {
    if ((step < 0 && currentWt_ > 1) || (step > 0 && currentWt_ < kMaxSlot)) currentWt_ = static_cast<Int16>(currentWt_ + step);
    lastEntered_.reset();
}

void DesignForm::ToggleDetails() {
    view_.detailsShown = !view_.detailsShown;
    Redraw();
}

// The redraw shows the slot; it never stores what it shows. A box may show a value rounded
// (T1,out to two decimals, whole kg/h) while the slot keeps what was typed or calculated: only
// typing or choosing changes an input.
void DesignForm::Redraw() {
    if (currentWt_ < 1) return;
    redrawing_ = true;
    ++view_.redraws;
    view_.slotNumber = Joined({" ", std::to_string(currentWt_)});
    ApplyDefaults();
    ShowInputs();
    KeepShownValues();
    ShowResults();
    editPending_ = false;
    redrawing_ = false;
}

// A slot without tubes gets one, and one without a correction factor for fluid 2 gets 0.8.
void DesignForm::ApplyDefaults() {
    HeatExchanger& slot = Slot();
    if (slot.Par <= 0) slot.Par = 1;
    if (slot.Fh2 == 0) slot.Fh2 = 0.8f;
}

void DesignForm::ShowInputs() {
    const HeatExchanger& slot = Slot();
    const char separator = hooks_.decimalSeparator();
    const bool massFlowsGiven = slot.Calc != 0;
    for (const DesignInputRow& row : kDesignInputs) {
        BoxView& box = view_.box(row.input);
        box.enabled = row.given == GivenWith::Always || (row.given == GivenWith::MassFlows) == massFlowsGiven;
        switch (row.kind) {
            case InputKind::Designation: box.text = slot.Tsbez; break;
            // A type the list does not know stays in the slot; the list then shows none.
            case InputKind::TypeList: box.position = slot.*row.whole == 0 || slot.*row.whole == 1 ? slot.*row.whole : -1; break;
            case InputKind::RowList: box.position = slot.*row.whole; break;
            case InputKind::TubeCount: box.text = PlainText(slot.*row.whole, separator); break;
            case InputKind::Number:
            case InputKind::MassFlow:
                box.text = row.shown == ShownAs::TwoDecimals    ? PlainTextDouble(RoundTo2(slot.*row.number), separator)
                           : row.shown == ShownAs::WholePerHour ? PlainTextDouble(RoundWhole(double{slot.*row.perSecond} * 3600.0), separator)
                                                                : PlainText(slot.*row.number, separator);
                break;
        }
        // The outlet temperatures or the flows that a failed calculation was to find are no result.
        if (slot.Status == kFalse && !box.enabled) box.text.clear();
    }
}

// The values drawn become the ones a text that is no number keeps, and every box now holds a
// number again.
void DesignForm::KeepShownValues() {
    const HeatExchanger& slot = Slot();
    for (const DesignInputRow& row : kDesignInputs) {
        Kept& kept = kept_[static_cast<std::size_t>(row.input)];
        if (row.number) kept.number = slot.*row.number;
        if (row.perSecond) kept.perSecond = slot.*row.perSecond;
        if (row.whole) kept.whole = slot.*row.whole;
    }
    for (const DesignInput input : std::vector<DesignInput>(refused_)) MarkRefused(input, false);
}

void DesignForm::ShowResults() {
    const HeatExchanger& slot = Slot();
    const char separator = hooks_.decimalSeparator();
    const auto fixed = [separator](Single value, Int16 width, Int16 decimals) {
        return FormatFixed(value, width, decimals, separator);
    };
    // A calculation that failed a check or ended in a fault has no result: its boxes stay empty
    // rather than show figures of inputs the check refused, or of an overflow.
    const bool calculated = slot.Status != kFalse;
    const auto result = [&](Single value, Int16 width, Int16 decimals) {
        return calculated ? fixed(value, width, decimals) : std::string();
    };
    view_.dtm = result(slot.Dtm, 6, 1);
    view_.h1 = result(slot.H1, 8, 0);
    view_.h2 = result(slot.H2, 8, 0);
    view_.qv1 = result(slot.Qv1 * 3600.0f, 8, 3);
    view_.qv2 = result(slot.Qv2 * 3600.0f, 8, 3);
    view_.ue = result(slot.Ue, 8, 0);
    view_.phi = result(slot.Phi / 1000.0f, 8, 1);
    view_.vv = result(slot.Vv, 8, 3);
    view_.dp = result(slot.Dp / 1000.0f, 8, 1);
    if (view_.detailsShown) {
        view_.details = BuildDetails(slot, project_, separator, calculated);
        view_.dt = result(slot.Dt, 8, 1);
        view_.detailsButton = Tr("-Details");
    } else {
        view_.details = {};
        view_.detailsButton = Tr("Details");
    }
}

void DesignForm::Activate() {
    view_.title = Caption(project_, Tr("Auslegung"), project_.ProjectName);
    view_.header = project_.ProjectName;
    view_.date = TodayText();
    if (session_.SelectedWt > 0) {
        currentWt_ = session_.SelectedWt;
        session_.SelectedWt = 0;
    }
    if (currentWt_ <= 0 || currentWt_ > kMaxSlot) currentWt_ = 1;
    Calculate();
    Redraw();
    TakeBaseline();
}

void DesignForm::Close(std::optional<DesignInput> focused, int listPosition) {
    if (currentWt_ >= 1 && editPending_ && focused && *focused != DesignInput::Calc) LeaveStep(*focused, listPosition);
}

}  // namespace kalu::logic
