#include "calc/continuous_output.h"

#include <cmath>
#include <vector>

#include "calc/balance_solution.h"
#include "calc/calc_fault.h"
#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/fluid_rows.h"
#include "calc/ncalc.h"
#include "calc/plausibility.h"
#include "calc/root_finding.h"
#include "model/joined.h"
#include "model/number_format.h"

namespace kalu::calc {

namespace {

// The drinking-water flow is searched between these multiples of the flow with the primary
// capacity rate.
inline constexpr double kSmallestFlowFactor = 1e-3;
inline constexpr double kLargestFlowFactor = 1e3;

inline constexpr const char* kWater = "Wasser";

const std::string& RowName(const Project& project, Int16 row) { return FluidRow(project, row).FluidName; }

// The messages of a line as the checks frame them (" text   ").
std::vector<std::string> MessagesOf(const std::string& line) {
    std::vector<std::string> messages;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t begin = line.find_first_not_of(' ', at);
        if (begin == std::string::npos) break;
        std::size_t end = line.find("  ", begin);
        if (end == std::string::npos) end = line.size();
        messages.push_back(line.substr(begin, end - begin));
        at = end;
    }
    return messages;
}

// Whether `text` is the message `message` as the check wrote it in the language in use: its
// words up to the first value.
bool IsMessage(std::string_view text, const char* message) {
    const std::string_view words = Tr(message);
    return text.starts_with(words.substr(0, words.find("%1")));
}

// A message of the check with the row that suits the temperature it was judged at.
std::string WithRowToChoose(const std::string& text, const HeatExchanger& coil, const Project& project) {
    Int16 row = 0;
    int fluid = 0;
    double t = 0;
    if (IsMessage(text, message::kFluid1TooLow) || IsMessage(text, message::kFluid1TooHigh) ||
        IsMessage(text, message::kFluid1ShouldText)) {
        row = coil.Fluid1, fluid = 1, t = coil.Tf1;
    } else if (IsMessage(text, message::kFluid2TooLow) || IsMessage(text, message::kFluid2TooHigh) ||
               IsMessage(text, message::kFluid2ShouldText)) {
        row = coil.Fluid2, fluid = 2, t = checked::S(FilmTemperature(coil));
    } else {
        return text;
    }
    const std::optional<Int16> suits = RowOfSameFluid(project, row, t);
    if (suits == row) return text;
    if (suits)
        return Args(Tr(message::kContinuousOutputRowText), {text, std::to_string(fluid), RowName(project, *suits)});
    return Args(Tr(message::kContinuousOutputAnyRowText), {text, PlainTextDouble(std::round(t), ',')});
}

std::string Listed(const std::string& line, const HeatExchanger& coil, const Project& project) {
    std::string text;
    for (const std::string& part : MessagesOf(line)) {
        if (!text.empty()) text += "; ";
        text += WithRowToChoose(part, coil, project);
    }
    return text;
}

}  // namespace

ContinuousOutput ContinuousOutputOf(const HeatExchanger& slot, const Project& project, const ContinuousOutputPreset& preset) {
    ContinuousOutput result;
    result.preset = preset;
    result.fluid1 = FluidOf(RowName(project, slot.Fluid1));
    result.fluid2 = FluidOf(RowName(project, slot.Fluid2));
    HeatExchanger hx = slot;
    if (auto why = WhyNotCalculated(hx, project)) {
        result.error = NotCalculable(*why);
        return result;
    }
    try {
        HeatExchanger coil = PreparedForPasses(hx, project, hx.Qm1);
        coil.T11 = checked::S(preset.inlet, "T11");
        coil.T21 = checked::S(preset.cold, "T21");
        FollowedProperties followed(project, coil, coil.Qm1);
        const Passes passes{nullptr, followed.IfAny()};
        BalancePoint point;
        auto outletAbove = [&](double lnQm2) {
            coil.Qm2 = checked::S(std::exp(lnQm2), "Qm2");
            point = SolveFlowingBalance(coil, passes);
            return point.t22 - preset.hot;
        };
        const double matched = double{coil.Qm1} * coil.Cp1 / coil.Cp2;
        if (!(matched > 0) || !(coil.Rho2 > 0)) throw CalcFault(fault::kDivisionByZero, "Qm2");
        const Root root = FindRoot(outletAbove, std::log(matched * kSmallestFlowFactor),
                                   std::log(matched * kLargestFlowFactor), 1e-7);
        if (!root.bracketed) {
            result.error = std::string(Tr(message::kSeekNoSolution));
            return result;
        }
        outletAbove(root.x);
        // The state at the answer, judged as the design window judges a design.
        CalcOutcome check;
        coil.Status = kTrue;
        RunPlausibilityChecks(coil, project, check);
        if (coil.Status == 0) {
            result.error = Listed(check.errorLine.text, coil, project);
            return result;
        }
        result.hint = Listed(check.hintLine.text, coil, project);
        result.qm1 = coil.Qm1;
        result.qm2 = coil.Qm2;
        result.t12 = point.t12;
        result.kW = point.phi / 1000;
        // The drinking water is measured as it comes in: an automatic row's density at T2,in.
        const double density = followed.Fluid2Follows() ? followed.Fluid2At(coil, preset.cold).density : double{coil.Rho2};
        result.litresPerHour = double{coil.Qm2} / density * 3.6e6;
    } catch (const CalcFault& failure) {
        result.error = NotCalculable(failure);
    }
    return result;
}

std::string PresetText(const ContinuousOutput& output) {
    const ContinuousOutputPreset& p = output.preset;
    const std::string_view heating = output.fluid1 == kWater ? Tr("Heizwasser") : output.fluid1;
    const std::string_view drinking = output.fluid2 == kWater ? Tr("Trinkwasser") : output.fluid2;
    return Joined({heating, " ", PlainTextDouble(p.inlet, ','), " °C, ", drinking, " ", PlainTextDouble(p.cold, ','), " -> ",
                   PlainTextDouble(p.hot, ','), " °C"});
}

}  // namespace kalu::calc
