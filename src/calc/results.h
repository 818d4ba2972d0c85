#pragma once

#include <string>

#include "model/project.h"

// The results after the balance iteration: heat flow, overall coefficient, store-side mass flow,
// volume flows, pressure drop in the tubes and the heating rate of the store.
namespace kalu::calc {

struct Friction {
    Single lamda;
    std::string regime;  // "Laminar", "Kritisch" or "Turbulent"
};

// Friction factor of the tube flow at Reynolds number re > 0, roughness kMm and diameter diaMm.
Friction TubeFriction(Single re, Single kMm, Single diaMm);

void ComputeResults(HeatExchanger& hx);

}  // namespace kalu::calc
