#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/ncalc.h"
#include "model/project.h"
#include "model/texts.h"
#include "window_logic/design_inputs.h"
#include "window_logic/details_text.h"
#include "window_logic/session.h"

namespace kalu::logic {

// What an input shows: a box its text, whether it takes input, and whether it holds a text that
// was not taken (it is then marked, whatever else it is); a list its position, -1 for a list
// without a shown entry (a type or row it does not hold).
struct BoxView {
    std::string text;
    bool enabled = true;
    bool refused = false;
    int position = -1;
};

// Everything the design window shows, as plain data. The window copies it onto its controls.
struct DesignView {
    std::string title, header, date;
    std::string slotNumber;  // txtR
    std::array<BoxView, kDesignInputCount> boxes{};  // indexed by DesignInput
    bool designationEntered = false;                 // txtTsbez while it has been entered
    std::string dtm, qv1, qv2, h1, ue, h2, phi, vv, dp, dt;
    bool detailsShown = false;
    DetailsText details;  // empty while hidden
    std::string detailsButton{Tr("Details")};
    MessageLine errorLine, hintLine;
    std::string hint;  // the help line; empty until an input is first entered
    // Grows with each redraw. Box texts and list positions change only in a redraw (or by the
    // user), so the window rewrites them only after one.
    unsigned redraws = 0;

    BoxView& box(DesignInput input) { return boxes[static_cast<std::size_t>(input)]; }
    const BoxView& box(DesignInput input) const { return boxes[static_cast<std::size_t>(input)]; }
};

// What the design window needs from outside its rules.
struct DesignHooks {
    // Shows a fault of the calculation in a message box, and returns when the user closed it.
    std::function<void(const std::string& text)> showFault;
    // The number of the user's current action (a key or mouse press); the same within one action.
    std::function<std::uint64_t()> userAction;
    // The decimal separator of the user's number settings.
    std::function<char()> decimalSeparator;
};

// The rules of the design window (frmAuslegung): one heat exchanger of the project, edited in
// place. Typing stores a number into the slot at once; leaving an input calculates the slot,
// notes a modification and redraws every value. The window forwards the user's events here and
// shows view().
class DesignForm {
public:
    DesignForm(Project& project, Session& session, DesignHooks hooks);

    const DesignView& view() const { return view_; }
    // CurrentWt: the slot shown, 1..50; 0 until the first activation.
    Int16 currentSlot() const { return currentWt_; }
    bool detailsShown() const { return view_.detailsShown; }
    // The input whose entering was handled last, if any.
    std::optional<DesignInput> lastEntered() const { return lastEntered_; }

    // The window became active: shows the slot the overview chose (or the last one, or 1),
    // calculated, and takes the baseline for modifications.
    void Activate();
    // An input got the focus. A focus that only comes back with the window (after a message box,
    // another window or a list's popup) to the input entered last is no entering. True when it
    // was handled as an entering.
    bool Enter(DesignInput input, bool windowFocusChange);
    // An input lost the focus; `listPosition` is a list's current position (-1 for none). A focus
    // that only goes with the window is no leaving.
    void Leave(DesignInput input, bool windowFocusChange, int listPosition = -1);
    // The window lost the focus to another window while `input` had it: a text typed or an entry
    // chosen there and not yet calculated is taken, calculated and counted as a leaving would.
    void LeaveWindow(DesignInput input, int listPosition = -1);
    // The user changed the text of a box.
    void Type(DesignInput input, const std::string& text);
    // The user chose an entry of the material or a fluid list (taken when the list is left).
    void ChooseInList();
    // The calculation type list moved to `position`, by the user.
    void ChooseCalc(int position);
    // The user confirmed a choice in the calculation type list.
    void ConfirmCalc();
    // "<" or ">": the previous or next slot. The window then enters the designation box.
    void Navigate(int step);
    void ToggleDetails();
    // The window closes while `focused` has the focus: an edit typed just before is calculated
    // and counted like any other.
    void Close(std::optional<DesignInput> focused, int listPosition = -1);

private:
    // What an input's fields held when it was last drawn, which a text not taken keeps.
    struct Kept {
        Single number = 0, perSecond = 0;
        Int16 whole = 1;
    };

    HeatExchanger& Slot();
    void StoreBox(DesignInput input, const std::string& text);
    void StoreTubeCount(DesignInput input, const std::string& text);
    void StoreMassFlowPerSecond(DesignInput input);
    void MarkRefused(DesignInput input, bool refused, const std::string& hint = {});
    void LeaveStep(DesignInput input, int listPosition);
    void Calculate();
    void ShowMessageLines(const CalcOutcome& outcome);
    void ComputeInputSum();
    void TakeBaseline();
    void CheckModified();
    void ShowHint(const std::string& text);

    // The redraw, in its steps.
    void Redraw();
    void ApplyDefaults();
    void ShowInputs();
    void KeepShownValues();
    void ShowResults();

    Project& project_;
    Session& session_;
    DesignHooks hooks_;
    DesignView view_;

    Int16 currentWt_ = 0;
    Single inputSum_ = 0;
    Single inputSumBase_ = 0;
    std::string tsbezNow_;
    std::string tsbezBase_;
    std::optional<DesignInput> lastEntered_;
    // The user typed or chose something that no leaving has calculated yet.
    bool editPending_ = false;
    // The user typed or chose something in the slot shown since its baseline was taken; only
    // then can a changed checksum be a modification (a calculation's results are none).
    bool userChanged_ = false;
    std::array<Kept, kDesignInputCount> kept_{};
    // Boxes that hold a text not taken, and the hint that names the last of them; the hint stays
    // on the help line after the box is left, until the next input is entered.
    std::vector<DesignInput> refused_;
    std::string refusalHint_;
    bool redrawing_ = false;
    // The fault box last shown and the user action it was shown in.
    std::uint64_t faultShownInAction_ = ~std::uint64_t{0};
    std::string faultShownText_;
};

}  // namespace kalu::logic
