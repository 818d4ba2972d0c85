#pragma once

#include <optional>
#include <string>

#include "calc/calc_fault.h"
#include "calc/followed_properties.h"
#include "calc/heat_transfer_pass.h"
#include "model/project.h"

// The balance solution: the state in which the heat flow given off by fluid 1 equals the one the
// store takes up, found as the root of Phi1 - Phi2 over T12 with single heat-transfer passes.
// It is the continuous form of the balance iteration, which moves T12 in 0.02 K steps and at
// most 1600 of them, and so it also answers where that iteration cannot reach.
namespace kalu::calc {

// T12 is found to this width (K) unless a caller asks for a finer one.
inline constexpr double kBalanceTolerance = 0.001;

// Calculates hx as the design window does, the start of every balance solution; when that gives
// no result, why not in one line (message::WhyNoResult).
std::optional<std::string> WhyNotCalculated(HeatExchanger& hx, const Project& project);
// The reason shown for that, in the language in use: "Wärmeübertrager nicht berechenbar: " and the
// why.
std::string NotCalculable(const std::string& why);
// The same reason for a fault during the balance solution.
std::string NotCalculable(const CalcFault& failure);

// A copy of the slot ready for single passes: geometry, the table values of its rows, the
// Prandtl numbers, and the velocity at which fluid 1 flows with qm1 (kg/s). Faults (CalcFault)
// where the calculation would.
HeatExchanger PreparedForPasses(const HeatExchanger& slot, const Project& project, Single qm1);

// How the passes of a balance solution run: with coefficients held for a test, and with the
// properties of automatic rows taken at each state's temperatures.
struct Passes {
    const HeldCoefficients* held = nullptr;
    FollowedProperties* followed = nullptr;
};

struct BalancePoint {
    double t12 = 0;  // °C
    double t22 = 0;  // °C
    double phi = 0;  // W, the heat flow given off by fluid 1 at the root
};

// Fluid 2 flows through with hx.Qm2: T22 = T21 + Phi1 / (Qm2 Cp2), counter-flow log mean.
BalancePoint SolveFlowingBalance(HeatExchanger& hx, const Passes& passes = {});

// The store is well mixed at t (T21 = T22 = t). tolerance is the width to which T12 is found.
BalancePoint SolveMixedStoreBalance(HeatExchanger& hx, double t, double tolerance = kBalanceTolerance,
                                    const Passes& passes = {});

// Follows the balance solution of a well-mixed store whose temperature moves in small steps, as in
// the heat-up. Each solution starts from the ratio (T12 - t) / (T11 - t) extrapolated from the two
// before it and takes secant steps starting with the slope found last, usually two passes; a step
// that leaves the bracket or does not settle falls back to the bracketed search.
class MixedStoreBalanceTracker {
public:
    MixedStoreBalanceTracker(HeatExchanger& hx, const Passes& passes) : hx_(hx), passes_(passes) {}

    BalancePoint At(double t, double tolerance);

private:
    std::optional<BalancePoint> Follow(double t, double tolerance);
    void Remember(double t, const BalancePoint& point);

    HeatExchanger& hx_;
    Passes passes_;
    double ratios_[2] = {0, 0};
    int known_ = 0;
    double slope_ = 0;
};

}  // namespace kalu::calc
