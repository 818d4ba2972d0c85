#pragma once

#include "model/project.h"

// One heat-transfer pass: forced convection inside the tubes, the wall temperatures, free
// convection of the stored fluid outside, and the heat flows Phi1 and Phi2.
namespace kalu::calc {

// Nusselt number inside a tube of inner diameter diaMm and length (m) at Reynolds number re.
Single InsideNusselt(Single re, Single pr1, Single diaMm, Single length);

// The Prandtl function f of the outside correlation, and the outside Nusselt number from Ra and f.
Single OutsidePrandtlFunction(Single pr2);
Single OutsideNusselt(Single ra, Single f);

// Inside and outside coefficients (W/(m²·K)) that replace the correlations' values; the heat-up
// is checked against its closed form, which holds only for constant coefficients.
struct HeldCoefficients {
    double h1;
    double h2;
};

// Runs the pass on the slot; false when it ended early (Eta1 = 0, only Re written).
bool HeatTransferPass(HeatExchanger& hx, const HeldCoefficients* held = nullptr);

}  // namespace kalu::calc
