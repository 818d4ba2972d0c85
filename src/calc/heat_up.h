#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/heat_transfer_pass.h"
#include "model/project.h"

// Heat-up (or cool-down) of the store by the coil: the store is well mixed at one temperature t
// and nothing is drawn off; the coil is fed with fluid 1 at T11 and the slot's mass flow (the
// given one, or the calculated one when the outlet temperatures are given). At each t the coil
// runs quasi-steady: its duty is the balance solution with the store at t. The time is
//   tau = integral of M c / Phi(t) dt,   M c = Vtot Rho2 Cp2,
// integrated over u = ln|T11 - t|, in which M c |T11 - t| / Phi is nearly constant (exactly so
// for constant coefficients, where the result is the batch-heating formula for a coil with a
// non-isothermal heating medium, D. Q. Kern, Process Heat Transfer, 1950, ch. 18:
//   ln((T11 - ts) / (T11 - te)) = (Qm1 Cp1 / M c) (1 - exp(-UA / (Qm1 Cp1))) tau).
namespace kalu::calc {

// The end temperature must stay this far (K) from T11, on either side: the time grows without
// bound there. An end exactly this far, as typed, is taken.
inline constexpr double kClosestEndToInlet = 0.1;
// Intervals of the integration; the curve has one point more.
inline constexpr int kHeatUpIntervals = 128;

struct HeatUpPoint {
    double minutes;
    double store;  // °C
    double phi;    // W
    double t12;    // °C
};

// The design point the heat-up starts from: the slot as the design window calculates it.
struct DesignPoint {
    Single phi = 0;  // W
    Single t11 = 0, t12 = 0, t21 = 0, t22 = 0;  // °C
    Single qm1 = 0;  // kg/s
    Single vtot = 0;  // m³
};

// What kept a heat-up from being calculated.
enum class HeatUpFailure {
    None,
    Slot,   // the slot's own calculation has no result
    Store,  // no store volume
    Range,  // a start or end the store cannot have or reach
    Duty,   // the coil transfers nothing on the way
};

struct HeatUp {
    std::optional<std::string> error;  // in the language in use; then there is no curve
    HeatUpFailure failure = HeatUpFailure::None;
    std::string slotWhy;  // with HeatUpFailure::Slot: why the slot has no result, without a prefix
    double from = 0, to = 0;  // °C
    bool cooling = false;     // T11 lies below the start: the store gives off heat
    double minutes = 0;
    double energyKWh = 0;  // taken up by the store, or given off when it is cooled; never negative
    double meanKW = 0;     // energy over time, never negative
    DesignPoint design;
    std::vector<HeatUpPoint> curve;
};

// The heat-up of slot hx's store from `from` to `to` (°C) with the project's tables. `held`
// replaces the coefficients (tests of the closed form).
HeatUp HeatUpOf(const HeatExchanger& hx, const Project& project, double from, double to,
                const HeldCoefficients* held = nullptr);

}  // namespace kalu::calc
