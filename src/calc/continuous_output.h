#pragma once

#include <optional>
#include <string>

#include "model/project.h"

// Continuous output, the figure hot-water store data sheets give: heating water at 80 °C flows
// through the coil with the slot's primary mass flow, drinking water flows through the store from
// 10 to 45 °C. The answer is the drinking-water flow at which it leaves at 45 °C, found with the
// balance solution (the balance iteration's 0.02 K steps do not reach that far). The slot's fluid
// rows give the values (they do not follow the temperature), so that state is checked as a design
// is: a row too far from its temperature there gives no figure but the row to choose.
namespace kalu::calc {

struct ContinuousOutputPreset {
    double inlet = 80;  // °C, T11
    double cold = 10;   // °C, T21
    double hot = 45;    // °C, T22
};

struct ContinuousOutput {
    std::optional<std::string> error;  // in the language in use, as the messages
    std::string hint;                  // the same, a figure that holds with reserve; "" otherwise
    ContinuousOutputPreset preset;
    std::string fluid1, fluid2;  // the fluids of the slot's rows (FluidOf)
    double qm1 = 0;            // kg/s, the slot's primary mass flow
    double qm2 = 0;            // kg/s
    double kW = 0;
    double litresPerHour = 0;  // drinking water, with Rho2
    double t12 = 0;            // °C
};

ContinuousOutput ContinuousOutputOf(const HeatExchanger& hx, const Project& project,
                                    const ContinuousOutputPreset& preset = {});

// "Heizwasser 80 °C, Trinkwasser 10 -> 45 °C", with the fluids actually used: a fluid other than
// water by its name (as the table names it); in the language in use.
std::string PresetText(const ContinuousOutput& output);

}  // namespace kalu::calc
