#include "window_logic/design_form.h"

#include <algorithm>
#include <cmath>

#include "calc/calc_messages.h"
#include "calc/design_warnings.h"
#include "model/joined.h"
#include "model/number_format.h"
#include "model/typed_number.h"
#include "window_logic/caption.h"
#include "window_logic/input_checksum.h"

namespace kalu::logic {

namespace {

constexpr const char* kHelpHint = " F1 = Hilfe";

// Why a typed text is not taken, as the help line shows it.
std::string RefusalHint(TypedRefusal refusal, const char* name, const std::string& text) {
    return Joined({" ", RefusalText(refusal, name, text), "   "});
}

}  // namespace

bool IsList(DesignInput input) {
    return input == DesignInput::Calc || input == DesignInput::Material || input == DesignInput::Fluid1 ||
           input == DesignInput::Fluid2;
}

DesignForm::DesignForm(Project& project, Session& session, DesignHooks hooks)
    : project_(project), session_(session), hooks_(std::move(hooks)) {
    using HX = HeatExchanger;
    using In = DesignInput;
    numericBoxes_ = {{In::Aetot, &HX::Aetot, "Ae,tot"}, {In::Dia, &HX::Dia, "Di"},      {In::De, &HX::De, "De"},
                     {In::T11, &HX::T11, "T1,in"},      {In::T12, &HX::T12, "T1,out"},   {In::T21, &HX::T21, "T2,in"},
                     {In::T22, &HX::T22, "T2,out"},     {In::Fh2, &HX::Fh2, "Fh2,cor"},  {In::Qm1, &HX::Qm1h, "qm,1"},
                     {In::Qm2, &HX::Qm2h, "qm,2"},      {In::Vtot, &HX::Vtot, "V"}};
}

HeatExchanger& DesignForm::Slot() { return project_.slots[static_cast<std::size_t>(currentWt_)]; }

DesignForm::NumericBox* DesignForm::NumericFor(DesignInput input) {
    for (NumericBox& numeric : numericBoxes_)
        if (numeric.input == input) return &numeric;
    return nullptr;
}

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
    if (currentWt_ < 1 || (input != DesignInput::Qm1 && input != DesignInput::Qm2)) return;
    HeatExchanger& slot = Slot();
    const bool first = input == DesignInput::Qm1;
    const Single perHour = first ? slot.Qm1h : slot.Qm2h;
    const Single kept = first ? keptQm1_ : keptQm2_;
    (first ? slot.Qm1 : slot.Qm2) = view_.box(input).refused ? kept : perHour / 3600.0f;
}

// A typed text goes into the slot when its field takes it (model/typed_number.h: either decimal
// separator, in every locale; not ambiguous, in range, held as typed). Any other text is not
// taken: the field keeps the value last drawn, never a part typed on the way, and the box is
// marked until it holds a number again; the help line says why.
void DesignForm::StoreBox(DesignInput input, const std::string& text) {
    if (currentWt_ < 1) return;
    HeatExchanger& slot = Slot();
    if (input == DesignInput::Tsbez) {
        slot.Tsbez = text;
    } else if (input == DesignInput::Par) {
        StoreTubeCount(text);
    } else if (NumericBox* numeric = NumericFor(input)) {
        const TypedReading<Single> typed = CheckTypedSingle(text);
        slot.*numeric->field = typed.value ? *typed.value : numeric->kept;
        MarkRefused(input, !typed.value, RefusalHint(typed.refusal, numeric->name, text));
    }
}

void DesignForm::StoreTubeCount(const std::string& text) {
    const auto count = TubeCountFromText(text);
    Slot().Par = count ? *count : keptPar_;
    const TypedRefusal refusal = CheckTypedNumber(text).refusal;
    const std::string range = Joined({" Parallel nur ", std::to_string(kFewestTubes), " bis ", std::to_string(kMostTubes), "   "});
    MarkRefused(DesignInput::Par, !count, refusal == TypedRefusal::None ? range : RefusalHint(refusal, "Parallel", text));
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
    ShowHint(refusalHint_.empty() ? kHelpHint : refusalHint_);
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
    HeatExchanger& slot = Slot();
    switch (input) {
        case DesignInput::Tsbez: view_.designationEntered = false; break;
        // A list that shows no entry (its row lies beyond the current table) keeps the field.
        case DesignInput::Material:
            if (listPosition >= 0) slot.Material = static_cast<Int16>(listPosition);
            break;
        case DesignInput::Fluid1:
            if (listPosition >= 0) slot.Fluid1 = static_cast<Int16>(listPosition);
            break;
        case DesignInput::Fluid2:
            if (listPosition >= 0) slot.Fluid2 = static_cast<Int16>(listPosition);
            break;
        default: break;
    }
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

void DesignForm::ShowHint(const std::string& text) { view_.hint = text.empty() ? kHelpHint : text; }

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
    const auto plain = [separator](Single value) { return PlainText(value, separator); };
    const auto plainDouble = [separator](double value) { return PlainTextDouble(value, separator); };

    // A type the list does not know stays in the slot; the list then shows none.
    view_.calc = slot.Calc == 0 || slot.Calc == 1 ? slot.Calc : -1;
    const bool massFlowsGiven = slot.Calc != 0;
    view_.box(DesignInput::T12).enabled = !massFlowsGiven;
    view_.box(DesignInput::T22).enabled = !massFlowsGiven;
    view_.box(DesignInput::Qm1).enabled = massFlowsGiven;
    view_.box(DesignInput::Qm2).enabled = massFlowsGiven;

    view_.box(DesignInput::Tsbez).text = slot.Tsbez;
    view_.box(DesignInput::Aetot).text = plain(slot.Aetot);
    view_.box(DesignInput::Dia).text = plain(slot.Dia);
    view_.box(DesignInput::De).text = plain(slot.De);
    view_.box(DesignInput::Par).text = plain(slot.Par);
    view_.material = slot.Material;
    view_.fluid1 = slot.Fluid1;
    view_.fluid2 = slot.Fluid2;
    view_.box(DesignInput::T11).text = plain(slot.T11);
    view_.box(DesignInput::T12).text = plainDouble(RoundTo2(slot.T12));
    view_.box(DesignInput::T21).text = plain(slot.T21);
    view_.box(DesignInput::T22).text = plainDouble(RoundTo2(slot.T22));
    view_.box(DesignInput::Fh2).text = plain(slot.Fh2);
    view_.box(DesignInput::Qm1).text = plainDouble(RoundWhole(double{slot.Qm1} * 3600.0));
    view_.box(DesignInput::Qm2).text = plainDouble(RoundWhole(double{slot.Qm2} * 3600.0));
    view_.box(DesignInput::Vtot).text = plain(slot.Vtot);
    // The outlet temperatures or the flows that a failed calculation was to find are no result.
    if (slot.Status == kFalse)
        for (const DesignInput found : {DesignInput::T12, DesignInput::T22, DesignInput::Qm1, DesignInput::Qm2})
            if (!view_.box(found).enabled) view_.box(found).text.clear();
}

// The values drawn become the ones a text that is no number keeps, and every box now holds a
// number again.
void DesignForm::KeepShownValues() {
    const HeatExchanger& slot = Slot();
    for (NumericBox& numeric : numericBoxes_) numeric.kept = slot.*numeric.field;
    keptPar_ = slot.Par;
    keptQm1_ = slot.Qm1;
    keptQm2_ = slot.Qm2;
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
        view_.details = BuildDetails(slot, separator, calculated);
        view_.dt = result(slot.Dt, 8, 1);
        view_.detailsButton = "-Details";
    } else {
        view_.details = {};
        view_.detailsButton = "Details";
    }
}

void DesignForm::Activate() {
    view_.title = Caption(project_, "Auslegung", project_.ProjectName);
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
