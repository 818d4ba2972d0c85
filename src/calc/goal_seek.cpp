#include "calc/goal_seek.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/heat_up.h"
#include "calc/ncalc.h"
#include "calc/root_finding.h"
#include "model/joined.h"
#include "model/number_format.h"

namespace kalu::calc {

namespace {

inline constexpr int kOutwardSteps = 8;        // each way: a factor of 2^8 or 2^8 K
inline constexpr int kRefineEvaluations = 34;
inline constexpr double kRelativeWidth = 1e-6;  // the bracket's final width relative to the value

bool IsScaled(SeekInput input) { return input != SeekInput::T11; }

double Accuracy(SeekResult result, double target) {
    switch (result) {
        case SeekResult::Phi: return std::max(1.0, 1e-3 * std::fabs(target));
        case SeekResult::T12:
        case SeekResult::T22: return 0.01;
        case SeekResult::Dp: return std::max(0.1, 1e-3 * std::fabs(target));
        case SeekResult::HeatUpMinutes: return std::max(0.01, 1e-3 * std::fabs(target));
    }
    return 0;
}

std::string Number(double value) { return DecimalText(value, 4, ','); }

// One evaluation: the result at an input value, or why there is none.
struct Trial {
    double x;
    std::optional<double> y;
    std::string why;
    bool rangeRefused = false;  // the heat-up's start or end, not the slot, has no result
};

class Seeker {
public:
    Seeker(const HeatExchanger& hx, const Project& project, const SeekRequest& request)
        : hx_(hx), project_(project), request_(request) {}

    Trial At(double x) {
        ++evaluations_;
        HeatExchanger trial = hx_;
        SetInput(trial, request_.input, x);
        if (request_.result == SeekResult::HeatUpMinutes) {
            const HeatUp heatUp = HeatUpOf(trial, project_, request_.heatUpFrom, request_.heatUpTo);
            // The slot's reason as the design's, without the heat-up's "nicht berechenbar" before it.
            if (heatUp.failure == HeatUpFailure::Slot) return {x, std::nullopt, heatUp.slotWhy};
            if (heatUp.error) return {x, std::nullopt, *heatUp.error, heatUp.failure == HeatUpFailure::Range};
            return {x, heatUp.minutes, {}};
        }
        const CalcOutcome outcome = CalculateHeatExchanger(trial, project_);
        if (outcome.fault || trial.Status == 0) return {x, std::nullopt, message::WhyNoResult(outcome)};
        return {x, ResultOf(trial), {}};
    }

    int evaluations() const { return evaluations_; }

private:
    double ResultOf(const HeatExchanger& hx) const {
        switch (request_.result) {
            case SeekResult::Phi: return hx.Phi;
            case SeekResult::T12: return hx.T12;
            case SeekResult::T22: return hx.T22;
            case SeekResult::Dp: return hx.Dp;
            case SeekResult::HeatUpMinutes: break;
        }
        return 0;
    }

    const HeatExchanger& hx_;
    const Project& project_;
    const SeekRequest& request_;
    int evaluations_ = 0;
};

double Step(SeekInput input, double x0, int direction, int k) {
    return IsScaled(input) ? x0 * std::pow(2.0, direction * k) : x0 + direction * std::pow(2.0, k - 1);
}

struct Scan {
    std::vector<Trial> trials;  // in order away from the start
    std::string failure;        // why the scan stopped early, if a calculation failed
};

std::string FailureText(const Trial& trial) {
    return Args(Tr(message::kSeekFailsText), {Number(trial.x), trial.why});
}

bool Changes(double a, double b) { return (a > 0) != (b > 0) || a == 0 || b == 0; }

SeekAnswer Answer(const Trial& best, double target, double accuracy, int evaluations) {
    SeekAnswer answer;
    answer.value = best.x;
    answer.achieved = best.y.value_or(0);
    answer.accuracy = accuracy;
    answer.evaluations = evaluations;
    answer.found = best.y && std::fabs(*best.y - target) <= accuracy;
    if (answer.found)
        answer.reason = Tr(message::kSeekFound);
    else
        answer.reason = Args(Tr(message::kSeekStaircaseText), {Number(std::fabs(answer.achieved - target))});
    return answer;
}

// Values the design window shows as it keeps them: qm in whole kg/h, the others (a single
// there) in seven significant digits. The neighbours of x among them, nearest first.
std::vector<double> ShownNeighbours(SeekInput input, double x, const SeekRange& range) {
    std::vector<double> shown;
    if (input == SeekInput::Qm1h || input == SeekInput::Qm2h) {
        const double nearest = std::round(x), other = nearest <= x ? nearest + 1 : nearest - 1;
        for (const double v : {nearest, other})
            if (v >= range.lowest && v <= range.highest) shown.push_back(v);
    } else {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 7);
        double sevenDigits = x;
        std::from_chars(text, written.ptr, sevenDigits);
        shown.push_back(sevenDigits);
    }
    return shown;
}

// A value found is taken into the design window, which then shows and keeps it: so the answer is
// the best of the values it can show next to the root, and the result there must meet the target.
SeekAnswer ShownAnswer(Seeker& seeker, const Trial& root, SeekInput input, const SeekRange& range, double target,
                       double accuracy) {
    std::optional<Trial> best;
    for (const double x : ShownNeighbours(input, root.x, range)) {
        const Trial trial = x == root.x ? root : seeker.At(x);
        if (trial.y && (!best || std::fabs(*trial.y - target) < std::fabs(*best->y - target))) best = trial;
    }
    if (!best) best = root;
    SeekAnswer answer = Answer(*best, target, accuracy, seeker.evaluations());
    if (!answer.found && best->x != root.x && std::fabs(*root.y - target) <= accuracy)
        answer.reason = Tr(message::kSeekNotShowable);
    return answer;
}

bool ExtremumBetween(const Trial& start, const Scan& down, const Scan& up, double target) {
    // The distance to the target falls and rises again along the scanned values.
    std::vector<double> along;
    for (auto it = down.trials.rbegin(); it != down.trials.rend(); ++it)
        if (it->y) along.push_back(*it->y - target);
    along.push_back(*start.y - target);
    for (const Trial& t : up.trials)
        if (t.y) along.push_back(*t.y - target);
    bool rising = false, falling = false;
    for (std::size_t i = 1; i < along.size(); ++i) {
        if (along[i] > along[i - 1]) rising = true;
        if (along[i] < along[i - 1]) falling = true;
    }
    return rising && falling;
}

}  // namespace

SeekRange RangeOf(SeekInput input, const HeatExchanger& hx) {
    switch (input) {
        case SeekInput::Aetot: return {0.01, 200};
        case SeekInput::Qm1h:
        case SeekInput::Qm2h: return {1, 1e5};
        case SeekInput::T11:
            if (hx.T11 >= hx.T21) return {double{hx.T21} + 0.5, 200};
            return {-50, double{hx.T21} - 0.5};
    }
    return {0, 0};
}

double InputValue(const HeatExchanger& hx, SeekInput input) {
    switch (input) {
        case SeekInput::Aetot: return hx.Aetot;
        // The flow the calculation uses; the kg/h field keeps what was typed last, which after
        // a change of the calculation type may be an older figure.
        case SeekInput::Qm1h: return double{hx.Qm1} * 3600.0;
        case SeekInput::Qm2h: return double{hx.Qm2} * 3600.0;
        case SeekInput::T11: return hx.T11;
    }
    return 0;
}

namespace {

// The input's value as the design window keeps it: for a flow the kg/h typed, when that is the
// flow calculated with.
double TypedValue(const HeatExchanger& hx, SeekInput input) {
    if (input == SeekInput::Qm1h && hx.Qm1h / 3600.0f == hx.Qm1) return hx.Qm1h;
    if (input == SeekInput::Qm2h && hx.Qm2h / 3600.0f == hx.Qm2) return hx.Qm2h;
    return InputValue(hx, input);
}

}  // namespace

void SetInput(HeatExchanger& hx, SeekInput input, double value) {
    const Single v = checked::S(value, TextOf(input).key);
    switch (input) {
        case SeekInput::Aetot: hx.Aetot = v; break;
        case SeekInput::Qm1h:
            hx.Qm1h = v;
            hx.Qm1 = hx.Qm1h / 3600.0f;
            break;
        case SeekInput::Qm2h:
            hx.Qm2h = v;
            hx.Qm2 = hx.Qm2h / 3600.0f;
            break;
        case SeekInput::T11: hx.T11 = v; break;
    }
}

const SeekResultText& TextOf(SeekResult result) {
    for (const SeekResultText& text : kSeekResults)
        if (text.result == result) return text;
    return kSeekResults[0];
}

const SeekInputText& TextOf(SeekInput input) {
    for (const SeekInputText& text : kSeekInputs)
        if (text.input == input) return text;
    return kSeekInputs[0];
}

SeekAnswer GoalSeek(const HeatExchanger& hx, const Project& project, const SeekRequest& request) {
    SeekAnswer refused;
    refused.value = InputValue(hx, request.input);
    refused.accuracy = Accuracy(request.result, request.target);
    const bool flowsGiven = hx.Calc != 0;
    if (!flowsGiven && (request.input == SeekInput::Qm1h || request.input == SeekInput::Qm2h)) {
        refused.reason = Tr(message::kSeekInputUnused);
        return refused;
    }
    if (!flowsGiven && (request.result == SeekResult::T12 || request.result == SeekResult::T22)) {
        refused.reason = Tr(message::kSeekResultIsInput);
        return refused;
    }

    Seeker seeker(hx, project, request);
    const SeekRange range = RangeOf(request.input, hx);
    const double x0 = std::clamp(InputValue(hx, request.input), range.lowest, range.highest);
    const Trial start = seeker.At(x0);
    if (!start.y) {
        refused.reason =
            Args(Tr(start.rangeRefused ? message::kSeekHeatUpUnreachableText : message::kSeekStartFailsText), {start.why});
        refused.evaluations = seeker.evaluations();
        return refused;
    }
    const double target = request.target;
    const double accuracy = Accuracy(request.result, target);
    // The slot's own value is one the design window keeps already.
    if (std::fabs(*start.y - target) <= accuracy) {
        SeekAnswer answer = Answer(start, target, accuracy, seeker.evaluations());
        answer.value = x0 == InputValue(hx, request.input) ? TypedValue(hx, request.input) : x0;
        return answer;
    }

    // Outward in both directions by turns, until a step crosses the target.
    Scan scans[2];
    bool open[2] = {true, true};
    Trial last[2] = {start, start};
    std::optional<std::pair<Trial, Trial>> bracket;
    for (int k = 1; k <= kOutwardSteps && !bracket && (open[0] || open[1]); ++k) {
        for (int side = 0; side < 2 && !bracket; ++side) {
            if (!open[side]) continue;
            const int direction = side == 0 ? -1 : 1;
            double x = Step(request.input, x0, direction, k);
            const bool atLimit = x <= range.lowest || x >= range.highest;
            x = std::clamp(x, range.lowest, range.highest);
            if (x == last[side].x) {
                open[side] = false;
                continue;
            }
            const Trial trial = seeker.At(x);
            if (!trial.y) {
                scans[side].failure = FailureText(trial);
                open[side] = false;
                continue;
            }
            scans[side].trials.push_back(trial);
            if (Changes(*last[side].y - target, *trial.y - target)) bracket = std::make_pair(last[side], trial);
            last[side] = trial;
            if (atLimit) open[side] = false;
        }
    }
    if (!bracket) {
        refused.evaluations = seeker.evaluations();
        Trial closest = start;
        double lowest = start.x, highest = start.x;
        for (const Scan& scan : scans)
            for (const Trial& trial : scan.trials) {
                if (std::fabs(*trial.y - target) < std::fabs(*closest.y - target)) closest = trial;
                lowest = std::min(lowest, trial.x);
                highest = std::max(highest, trial.x);
            }
        refused.value = closest.x;
        refused.achieved = *closest.y;
        if (ExtremumBetween(start, scans[0], scans[1], target))
            refused.reason = Tr(message::kSeekNotMonotonic);
        else
            refused.reason = Args(Tr(message::kSeekNoSolutionText), {Number(lowest), Number(highest)});
        for (const Scan& scan : scans)
            if (!scan.failure.empty()) refused.reason += Joined({". ", scan.failure});
        return refused;
    }

    // Brent's method on the bracket; a failing calculation inside it ends the search.
    std::optional<Trial> failed;
    Trial best = std::fabs(*bracket->first.y - target) <= std::fabs(*bracket->second.y - target) ? bracket->first
                                                                                                  : bracket->second;
    auto distance = [&](double x) {
        if (failed) return 0.0;
        const Trial trial = seeker.At(x);
        if (!trial.y) {
            failed = trial;
            return 0.0;
        }
        if (std::fabs(*trial.y - target) < std::fabs(*best.y - target)) best = trial;
        // Well within the accuracy is close enough: a zero ends the refinement.
        if (std::fabs(*trial.y - target) <= accuracy / 4) return 0.0;
        return *trial.y - target;
    };
    const double width = kRelativeWidth * std::max(std::fabs(bracket->first.x), std::fabs(bracket->second.x));
    FindRoot(distance, bracket->first.x, bracket->second.x, *bracket->first.y - target, *bracket->second.y - target,
             width, kRefineEvaluations);
    if (failed) {
        refused.evaluations = seeker.evaluations();
        refused.reason = FailureText(*failed);
        return refused;
    }
    if (!best.y) return Answer(best, target, accuracy, seeker.evaluations());
    return ShownAnswer(seeker, best, request.input, range, target, accuracy);
}

}  // namespace kalu::calc
