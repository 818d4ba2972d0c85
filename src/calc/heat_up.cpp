#include "calc/heat_up.h"

#include <algorithm>
#include <cmath>

#include "calc/balance_solution.h"
#include "calc/calc_fault.h"
#include "calc/calc_messages.h"

namespace kalu::calc {

namespace {

std::optional<std::string> RefusedTemperatures(double inlet, double from, double to) {
    const double direction = inlet > from ? 1 : (inlet < from ? -1 : 0);
    if (direction == 0 || (to - from) * direction <= 0 || (inlet - to) * direction < 0)
        return std::string(message::kHeatUpEndNotBetween);
    if (std::fabs(inlet - to) < kClosestEndToInlet) return std::string(message::kHeatUpEndTooClose);
    return std::nullopt;
}

// Near the end the coil's temperature drop is small, so T12 is found relative to T11 - t, but no
// finer than single precision resolves near T11.
double RootTolerance(double d, double inlet) {
    return std::min(kBalanceTolerance, std::max(1e-5 * d, 4e-7 * std::max(1.0, std::fabs(inlet))));
}

}  // namespace

HeatUp HeatUpOf(const HeatExchanger& slot, const Project& project, double from, double to, const HeldCoefficients* held) {
    HeatUp result;
    result.from = from;
    result.to = to;
    HeatExchanger hx = slot;
    if (auto why = CalculatedOrWhyNot(hx, project)) {
        result.error = std::move(why);
        return result;
    }
    result.design = {hx.Phi, hx.T11, hx.T12, hx.T21, hx.T22, hx.Qm1, hx.Vtot};
    const double capacity = double{hx.Vtot} * hx.Rho2 * hx.Cp2;  // J/K
    if (!(capacity > 0)) {
        result.error = message::kHeatUpNoStore;
        return result;
    }
    const double inlet = hx.T11;
    if (auto why = RefusedTemperatures(inlet, from, to)) {
        result.error = std::move(why);
        return result;
    }

    try {
        HeatExchanger coil = PreparedForPasses(hx, project, hx.Qm1);
        MixedStoreBalanceTracker duty(coil, held);
        const double direction = inlet > from ? 1 : -1;
        const double d0 = std::fabs(inlet - from), dN = std::fabs(inlet - to);
        const double du = std::fabs(std::log(dN / d0)) / kHeatUpIntervals;
        double seconds = 0, lastRate = 0;
        result.curve.reserve(kHeatUpIntervals + 1);
        for (int k = 0; k <= kHeatUpIntervals; ++k) {
            const double d = k == 0 ? d0 : (k == kHeatUpIntervals ? dN : d0 * std::pow(dN / d0, double(k) / kHeatUpIntervals));
            const double t = k == kHeatUpIntervals ? to : (k == 0 ? from : inlet - direction * d);
            const BalancePoint point = duty.At(t, RootTolerance(d, inlet));
            if (!(point.phi * direction > 0)) {
                result.error = message::kHeatUpNoDuty;
                result.curve.clear();
                return result;
            }
            // Seconds per unit of u: M c |T11 - t| / |Phi|.
            const double rate = capacity * d / std::fabs(point.phi);
            if (k > 0) seconds += du * (lastRate + rate) / 2;
            lastRate = rate;
            result.curve.push_back({seconds / 60, t, point.phi, point.t12});
        }
        result.minutes = seconds / 60;
        result.energyKWh = capacity * (to - from) / 3.6e6;
        result.meanKW = seconds > 0 ? capacity * (to - from) / seconds / 1000 : 0;
    } catch (const CalcFault& failure) {
        result.error = NotCalculable(failure);
        result.curve.clear();
    }
    return result;
}

}  // namespace kalu::calc
