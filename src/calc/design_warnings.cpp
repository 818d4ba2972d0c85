#include "calc/design_warnings.h"

#include <cmath>
#include <string_view>

#include "calc/correlations.h"

namespace kalu::calc {

namespace {

// Tube velocity: drinking-water and heating installations are laid out for at most 2 m/s
// (DIN 1988-300, Tabelle 3: 2 m/s in pipes of a building); above, noise and erosion set in and
// the pressure drop grows with the square of the velocity.
inline constexpr double kHighestVelocity = 2.0;  // m/s
// Pressure drop of the coil: the delivery head of usual circulation pumps ends at about 10 m,
// 100 kPa (manufacturers' data of wet-rotor pumps for heating and solar circuits).
inline constexpr double kHighestPressureDrop = 100e3;  // Pa
// Tube dimensions in mm as smooth tubes for coils are made: copper DIN EN 1057 from 6 mm outer
// diameter, steel and stainless steel DIN EN 10220 / 10217-7 up to 168.3 mm; walls from 0.5 mm
// (thin stainless tubes) to about 10 mm. Values far outside come from typing cm or m for mm.
inline constexpr double kSmallestInnerDiameter = 4;   // mm
inline constexpr double kLargestOuterDiameter = 170;  // mm
inline constexpr double kThinnestWall = 0.3;          // mm
inline constexpr double kThickestWall = 10;           // mm
// Tube length per parallel tube: beyond 100 m one strand is no coil for a store any more; the
// surface is then usually given in the wrong unit or meant for several parallel tubes.
inline constexpr double kLongestTube = 100;  // m

// A slot read from a file has no Pr1 (files hold no property values) until it is calculated; the
// rules that choose or judge by Pr1 wait for that rather than take 0 for it.
bool PrandtlKnown(const HeatExchanger& hx) { return hx.Pr1 > 0; }

bool Turbulent(const HeatExchanger& hx) { return hx.Re > kCriticalReynolds && PrandtlKnown(hx); }

// The Reynolds range of the form of Gnielinski's equation that the calculation uses above the
// laminar limit, chosen by Pr1 as GnielinskiNusselt chooses it.
const ValidityRange& GnielinskiReynolds(const HeatExchanger& hx) {
    return hx.Pr1 < kGnielinskiPrandtlSplit ? kGnielinskiLowPrandtlReynolds : kGnielinskiHighPrandtlReynolds;
}

// Above the laminar limit but below the range of the turbulent equation used: the transition
// region, where h1 is the equation carried beyond its range (VDI-Wärmeatlas, Kapitel G1). Where
// the equation holds (from Re 3000 at Pr1 >= 1.5), the result is not doubtful.
bool InTransition(const HeatExchanger& hx) { return Turbulent(hx) && hx.Re < GnielinskiReynolds(hx).low; }

bool InnerCorrelationOutOfRange(const HeatExchanger& hx) {
    return Turbulent(hx) && hx.Re > GnielinskiReynolds(hx).high;
}

bool InnerPrandtlOutOfRange(const HeatExchanger& hx) {
    if (!Turbulent(hx)) return false;
    return !kGnielinskiLowPrandtl.Contains(hx.Pr1) && !kGnielinskiHighPrandtl.Contains(hx.Pr1);
}

bool OutsideRayleighOutOfRange(const HeatExchanger& hx) {
    return hx.Ra > 0 && !kChurchillChuDiameterRayleigh.Contains(DiameterRayleigh(hx.Ra));
}

double Wall(const HeatExchanger& hx) { return (double{hx.De} - hx.Dia) / 2; }

// Gnielinski's paper and where the VDI-Wärmeatlas treats the transition region.
inline constexpr const char* kTransitionSource =
    ToTranslate("V. Gnielinski, Forsch. Ing.-Wes. 41 (1975) 8-16; VDI-Wärmeatlas, Kapitel G1 (Übergangsbereich)");
static_assert(std::string_view(kTransitionSource).starts_with(kGnielinskiSource.source));
inline constexpr const char* kTubeStandards = ToTranslate("Rohrmaße nach DIN EN 1057, DIN EN 10220, DIN EN 10217-7");

}  // namespace

const std::vector<DesignWarningRule>& DesignWarningRules() {
    static const std::vector<DesignWarningRule> rules = {
        {"velocity", ToTranslate("v > 2 m/s"), ToTranslate("mittlere Geschwindigkeit in einem Rohr über 2 m/s"),
         ToTranslate("DIN 1988-300, Tabelle 3 (Fließgeschwindigkeit bis 2 m/s)"),
         [](const HeatExchanger& hx) { return hx.Vv > kHighestVelocity; }},
        {"pressureDrop", ToTranslate("dp > 100 kPa"), ToTranslate("Druckverlust über 100 kPa (10 m Förderhöhe)"),
         ToTranslate("Förderhöhe üblicher Umwälzpumpen für Heiz- und Solarkreise"),
         [](const HeatExchanger& hx) { return hx.Dp > kHighestPressureDrop; }},
        {"transition", ToTranslate("Re im Übergangsbereich"),
         ToTranslate("2320 < Re < 3000 (Pr1 >= 1,5) bzw. 2320 < Re < 1e4 (Pr1 < 1,5): turbulent gerechnet unterhalb des "
                     "Bereichs der Gleichung von Gnielinski"),
         kTransitionSource, InTransition},
        {"innerReynolds", ToTranslate("Re außerhalb Gnielinski"),
         ToTranslate("Re über 1e6 (Pr1 >= 1,5) bzw. über 5e6 (Pr1 < 1,5)"), kGnielinskiSource.source,
         InnerCorrelationOutOfRange},
        {"innerPrandtl", ToTranslate("Pr1 außerhalb Gnielinski"),
         ToTranslate("Pr1 außerhalb 0,5..500 bei turbulenter Strömung"), kGnielinskiSource.source,
         InnerPrandtlOutOfRange},
        {"outsideRayleigh", ToTranslate("Ra außerhalb Churchill-Chu"), ToTranslate("Ra (mit De) außerhalb 1e-5..1e12"),
         kChurchillChuSource.source, OutsideRayleighOutOfRange},
        {"innerDiameter", ToTranslate("Di in mm?"), ToTranslate("Di unter 4 mm oder De über 170 mm"), kTubeStandards,
         [](const HeatExchanger& hx) { return hx.Dia < kSmallestInnerDiameter || hx.De > kLargestOuterDiameter; }},
        {"wallThickness", ToTranslate("Wandstärke?"), ToTranslate("Wandstärke (De - Di)/2 unter 0,3 mm oder über 10 mm"),
         kTubeStandards,
         [](const HeatExchanger& hx) { return Wall(hx) < kThinnestWall || Wall(hx) > kThickestWall; }},
        {"tubeLength", ToTranslate("L > 100 m je Rohr"), ToTranslate("Rohrlänge je parallelem Rohr über 100 m"),
         ToTranslate("übliche Wendellängen in Speichern; meist Ae,tot oder Parallel falsch"),
         [](const HeatExchanger& hx) { return hx.L > kLongestTube; }},
    };
    return rules;
}

std::vector<const DesignWarningRule*> ApplyingWarningRules(const HeatExchanger& hx) {
    std::vector<const DesignWarningRule*> applying;
    if (hx.Aetot <= 0 || !(hx.Re > 0)) return applying;
    for (const DesignWarningRule& rule : DesignWarningRules())
        if (rule.applies(hx)) applying.push_back(&rule);
    return applying;
}

std::vector<std::string> DesignWarnings(const HeatExchanger& hx) {
    std::vector<std::string> warnings;
    for (const DesignWarningRule* rule : ApplyingWarningRules(hx)) warnings.emplace_back(Tr(rule->text));
    return warnings;
}

std::string WarningLine(const std::vector<std::string>& warnings) {
    std::string line;
    for (const std::string& warning : warnings) line += " " + warning + "   ";
    return line;
}

std::string WarningList(const std::vector<std::string>& warnings) {
    std::string list;
    for (const std::string& warning : warnings) list += (list.empty() ? "" : "; ") + warning;
    return list;
}

}  // namespace kalu::calc
