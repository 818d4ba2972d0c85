#pragma once

#include <optional>

#include "calc/fluid_properties.h"
#include "model/project.h"

namespace kalu::calc {

// The properties a calculated slot used for one of its fluids, and the temperature they belong
// to: an automatic row's is where the calculation took them (Tf1 for fluid 1, the film
// temperature for fluid 2), a fixed row's the one in its name (none when the name has none).
// Fluid 1's expansion coefficient, which the calculation does not use, is its row's, or for an
// automatic row the value at Tf1.
struct PropertiesUsed {
    std::optional<double> celsius;
    FluidProperties values{};
    bool automatic = false;

    // The temperature as the views show it: a fixed row's always, an automatic row's only with a
    // result of the calculation (`calculated`), which is where it comes from.
    std::optional<double> ShownCelsius(bool calculated) const {
        return automatic && !calculated ? std::nullopt : celsius;
    }
};

PropertiesUsed Fluid1PropertiesUsed(const HeatExchanger& hx, const Project& project);
PropertiesUsed Fluid2PropertiesUsed(const HeatExchanger& hx, const Project& project);

}  // namespace kalu::calc
