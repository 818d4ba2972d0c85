#include "calc/continuous_output.h"

#include <cmath>

#include "calc/balance_solution.h"
#include "calc/calc_fault.h"
#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/root_finding.h"

namespace kalu::calc {

namespace {

// The drinking-water flow is searched between these multiples of the flow with the primary
// capacity rate.
inline constexpr double kSmallestFlowFactor = 1e-3;
inline constexpr double kLargestFlowFactor = 1e3;

}  // namespace

ContinuousOutput ContinuousOutputOf(const HeatExchanger& slot, const Project& project, const ContinuousOutputPreset& preset) {
    ContinuousOutput result;
    result.preset = preset;
    HeatExchanger hx = slot;
    if (auto why = CalculatedOrWhyNot(hx, project)) {
        result.error = std::move(why);
        return result;
    }
    try {
        HeatExchanger coil = PreparedForPasses(hx, project, hx.Qm1);
        coil.T11 = checked::S(preset.inlet);
        coil.T21 = checked::S(preset.cold);
        BalancePoint point;
        auto outletAbove = [&](double lnQm2) {
            coil.Qm2 = checked::S(std::exp(lnQm2));
            point = SolveFlowingBalance(coil);
            return point.t22 - preset.hot;
        };
        const double matched = double{coil.Qm1} * coil.Cp1 / coil.Cp2;
        if (!(matched > 0) || !(coil.Rho2 > 0)) throw CalcFault(fault::kDivisionByZero);
        const Root root = FindRoot(outletAbove, std::log(matched * kSmallestFlowFactor),
                                   std::log(matched * kLargestFlowFactor), 1e-7);
        if (!root.bracketed) {
            result.error = message::kSeekNoSolution;
            return result;
        }
        outletAbove(root.x);
        result.qm1 = coil.Qm1;
        result.qm2 = coil.Qm2;
        result.t12 = point.t12;
        result.kW = point.phi / 1000;
        result.litresPerHour = double{coil.Qm2} / coil.Rho2 * 3.6e6;
    } catch (const CalcFault& failure) {
        result.error = NotCalculable(failure);
    }
    return result;
}

}  // namespace kalu::calc
