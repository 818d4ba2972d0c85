#include "calc/heat_up.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/balance_solution.h"
#include "calc/calc_fault.h"
#include "calc/calc_messages.h"
#include "calc/fluid_rows.h"
#include "model/number_format.h"

namespace kalu::calc {

namespace {

// The store's fluid must be a liquid with valid values at the start and at the end.
std::optional<std::string> OutsideTheFluid(const HeatExchanger& hx, const Project& project, double from, double to) {
    const LiquidRange range = StoreRange(project, hx.Fluid2, hx.Fluid1);
    const std::string& rowName = FluidRow(project, hx.Fluid2).FluidName;
    for (const auto& [t, end] : {std::pair{from, message::kHeatUpStart}, std::pair{to, message::kHeatUpEnd}}) {
        if (range.Holds(t)) continue;
        const bool below = range.Below(t);
        const TemperatureLimit& limit = below ? range.lowest : range.highest;
        const char* side = below ? message::kBelowFluid2LimitText : message::kAboveFluid2LimitText;
        return Args(Tr(side), {Tr(end), LimitText(range, limit, rowName)});
    }
    return std::nullopt;
}

std::optional<std::string> RefusedTemperatures(double inlet, double from, double to) {
    const double direction = inlet > from ? 1 : (inlet < from ? -1 : 0);
    if (direction == 0 || (to - from) * direction <= 0 || (inlet - to) * direction < 0)
        return std::string(Tr(message::kHeatUpEndNotBetween));
    // T11 is a single: an end typed exactly 0.1 K from it is taken on either side.
    const double resolution = std::numeric_limits<Single>::epsilon() * std::max(1.0, std::fabs(inlet));
    if ((inlet - to) * direction < kClosestEndToInlet - resolution) return std::string(Tr(message::kHeatUpEndTooClose));
    return std::nullopt;
}

// Near the end the coil's temperature drop is small, so T12 is found relative to T11 - t, but no
// finer than single precision resolves near T11.
double RootTolerance(double d, double inlet) {
    return std::min(kBalanceTolerance, std::max(1e-5 * d, 4e-7 * std::max(1.0, std::fabs(inlet))));
}

HeatUp Refused(HeatUp result, HeatUpFailure failure, std::string why) {
    result.failure = failure;
    result.error = std::move(why);
    result.curve.clear();
    return result;
}

}  // namespace

HeatUp HeatUpOf(const HeatExchanger& slot, const Project& project, double from, double to, const HeldCoefficients* held) {
    HeatUp result;
    result.from = from;
    result.to = to;
    HeatExchanger hx = slot;
    if (auto why = WhyNotCalculated(hx, project)) {
        result.slotWhy = *why;
        return Refused(std::move(result), HeatUpFailure::Slot, NotCalculable(*why));
    }
    result.design = {hx.Phi, hx.T11, hx.T12, hx.T21, hx.T22, hx.Qm1, hx.Vtot};
    const double capacity = double{hx.Vtot} * hx.Rho2 * hx.Cp2;  // J/K
    if (!(capacity > 0)) return Refused(std::move(result), HeatUpFailure::Store, std::string(Tr(message::kHeatUpNoStore)));
    const double inlet = hx.T11;
    if (auto why = OutsideTheFluid(hx, project, from, to)) return Refused(std::move(result), HeatUpFailure::Range, *why);
    if (auto why = RefusedTemperatures(inlet, from, to)) return Refused(std::move(result), HeatUpFailure::Range, *why);

    try {
        HeatExchanger coil = PreparedForPasses(hx, project, hx.Qm1);
        FollowedProperties followed(project, coil, coil.Qm1);
        followed.LearnWallRatio(hx);
        MixedStoreBalanceTracker duty(coil, {held, followed.IfAny()});
        // The store's heat capacity per kelvin at t, relative to the one at the design's rows:
        // an automatic row's changes with the temperature.
        const double designCapacity = double{coil.Rho2} * coil.Cp2;
        const double perKelvin = double{hx.Vtot} * coil.Rho2 * coil.Cp2;  // J/K at the design's rows
        auto capacityAt = [&](double t) {
            const FluidProperties store = followed.Fluid2At(coil, t);
            return store.density * store.heatCapacity / designCapacity;
        };
        const double direction = inlet > from ? 1 : -1;
        result.cooling = direction < 0;
        const double d0 = std::fabs(inlet - from);
        // ln(dN / d0) = ln(1 + x): exact for a range of any width, however small.
        const double x = -direction * (to - from) / d0;
        const double span = -std::log1p(x);  // > 0, the range of u
        const double perUnitOfX = x != 0 ? span / -x : 1;
        // The time is M c |to - from| / d0 times the integral of (d / |Phi|) over u / |x|; kept
        // in that form, the mean duty needs no tiny or huge intermediate values.
        double integral = 0, last = 0;  // K/W
        double warmth = 0, lastCapacity = 0;  // the energy, in units of capacity times kelvin
        std::vector<double> along;
        along.reserve(kHeatUpIntervals + 1);
        result.curve.reserve(kHeatUpIntervals + 1);
        for (int k = 0; k <= kHeatUpIntervals; ++k) {
            const double d = k == 0 ? d0 : d0 * std::exp(-span * k / kHeatUpIntervals);
            const double t = k == kHeatUpIntervals ? to : (k == 0 ? from : inlet - direction * d);
            const BalancePoint point = duty.At(t, RootTolerance(d, inlet));
            if (followed.Any()) followed.LearnWallRatio(coil);
            if (!(point.phi * direction > 0)) return Refused(std::move(result), HeatUpFailure::Duty, std::string(Tr(message::kHeatUpNoDuty)));
            const double relativeCapacity = capacityAt(t);
            const double perWatt = relativeCapacity * d / std::fabs(point.phi);
            if (k > 0) {
                integral += perUnitOfX / kHeatUpIntervals * (last + perWatt) / 2;
                warmth += (lastCapacity + relativeCapacity) / 2 * std::fabs(t - result.curve.back().store);
            }
            last = perWatt;
            lastCapacity = relativeCapacity;
            along.push_back(integral);
            result.curve.push_back({0, t, point.phi, point.t12});
        }
        const double scale = perKelvin * std::fabs(to - from) / d0;  // seconds per unit of the integral
        const double joules = followed.Fluid2Follows() ? perKelvin * warmth : perKelvin * std::fabs(to - from);
        for (int k = 0; k <= kHeatUpIntervals; ++k) result.curve[static_cast<std::size_t>(k)].minutes = scale * along[static_cast<std::size_t>(k)] / 60;
        result.minutes = scale * integral / 60;
        result.energyKWh = joules / 3.6e6;
        result.meanKW = followed.Fluid2Follows() ? joules / (scale * integral) / 1000 : d0 / integral / 1000;
    } catch (const CalcFault& failure) {
        result.slotWhy = message::FaultText(failure.what());
        return Refused(std::move(result), HeatUpFailure::Slot, NotCalculable(failure));
    }
    return result;
}

}  // namespace kalu::calc
