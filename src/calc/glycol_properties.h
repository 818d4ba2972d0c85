#pragma once

#include <optional>

#include "calc/correlations.h"
#include "calc/fluid_properties.h"

// The properties of propylene glycol-water and ethylene glycol-water as functions of temperature
// and concentration, for liquid at moderate pressure (the fits have no pressure).
//
// Source: ASHRAE, 2001 ASHRAE Handbook - Fundamentals (SI), chapter "Physical Properties of
// Secondary Coolants (Brines)", the tables of aqueous propylene and ethylene glycol, by volume; as
// transcribed in M. J. Skovrup, SecCool Properties v1.33 (IPU, 2013) and fitted in CoolProp
// (I. H. Bell et al., Ind. Eng. Chem. Res. 53 (2014) 2498-2508; repository CoolProp/CoolProp, MIT
// licence, commit ea27c6394887390270a03dcd0ad00a1274be4efc), incompressible fluids "APG" and
// "AEG", files dev/incompressible_liquids/json/APG.json and AEG.json. The values of our fluid
// table's glycol rows come from the same fits (tools/sources/glycol-water-README.md).
//
// The fits, evaluated as CoolProp evaluates them, with T in K and x the volume fraction of glycol:
//   f(T, x) = sum_i sum_j C_ij (T - 305.65)^i (x - 0.35)^j,  i = 0..3, j = 0..5
// for the density, the heat capacity and the conductivity, ln(eta / Pa s) = f(T, x) for the
// viscosity, and T_freeze / K = exp(sum_j F_j (x - 0.35)^j) for the freezing point. The expansion
// coefficient is the analytic derivative of the density fit, beta = -(1/rho) (d rho / dT)_x.
//
// Validity, as the fits declare it: 0.10 <= x <= 0.60 by volume, -35 <= t <= 100 °C, and never
// below the mixture's freezing point. The ASHRAE values of each concentration begin 3 to 6.5 K
// above its freezing point (at 30 and 40 %); between the two the fits extrapolate. Over the
// tables' points at 30 and 40 % by volume they meet the tables within 0.001 % in density, 0.02 %
// in heat capacity, 0.13 % in conductivity and 0.35 % in the expansion coefficient (against the
// tables' central differences); in viscosity within 3.2 %, except at the cold end of propylene
// glycol 40 % (-5 % at -10 °C, -7.5 % at -15 °C). Their freezing points meet the tables within
// 0.2 K up to 50 %.
namespace kalu::calc {

enum class Glycol { Propylene, Ethylene };

// The concentrations the fits hold, as volume fractions of glycol.
inline constexpr double kGlycolLowestVolumeFraction = 0.10;
inline constexpr double kGlycolHighestVolumeFraction = 0.60;

// The temperatures the fits hold (°C), below which the freezing point may lie higher.
inline constexpr double kGlycolLowestCelsius = -35;
inline constexpr double kGlycolHighestCelsius = 100;
inline constexpr CorrelationSource kGlycolSource{
    ToTranslate("Glykol-Wasser, Stoffwerte nach ASHRAE"),
    ToTranslate("ASHRAE Handbook - Fundamentals 2001 (SI), Secondary Coolants; Anpassung CoolProp APG/AEG (I. H. Bell "
                "et al., Ind. Eng. Chem. Res. 53 (2014) 2498-2508)"),
    ToTranslate("10 bis 60 Vol.-%, vom Gefrierpunkt (frühestens -35 °C) bis 100 °C")};

// The freezing point (°C) of the mixture; nothing for a concentration outside the fits.
std::optional<double> GlycolFreezingPoint(Glycol glycol, double volumeFraction);

// Where the property functions give values: from the freezing point or -35 °C, whichever is
// higher, to 100 °C, both included; nothing for a concentration outside the fits.
std::optional<ValidityRange> GlycolTemperatureRange(Glycol glycol, double volumeFraction);

// The five properties at `celsius` and the volume fraction; nothing outside
// GlycolTemperatureRange.
std::optional<FluidProperties> GlycolPropertiesAt(Glycol glycol, double volumeFraction, double celsius);

}  // namespace kalu::calc
