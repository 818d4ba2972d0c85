#pragma once

#include "model/texts.h"
#include "model/types.h"

// The correlations of the calculation (heat transfer, free convection, tube friction), each a pure
// function named after its authors, with its source and the validity range the source states.
//
// Where a source has the exponents 2/3 and 1/3, the calculation raises to the decimals 0.6667 and
// 0.3333, as it always has: its results, kept in saved projects and compared with earlier designs,
// must stay as they were ((3.66^3)^0.3333 = 3.6595, not 3.66).
namespace kalu::calc {

// A closed range of a dimensionless number.
struct ValidityRange {
    double low;
    double high;
    bool Contains(double value) const { return value >= low && value <= high; }
};

// A correlation as a report names it: its authors, where it is published and where it holds, in
// the words a reviewer checks the calculation with. The design warnings cite the same sources.
// German; a text with words of its own is marked for the catalogue, whoever shows it translates.
struct CorrelationSource {
    const char* name;
    const char* source;
    const char* range;
};

// Forced convection in smooth tubes, turbulent, thermal entrance included by 1 + (d/L)^(2/3).
// V. Gnielinski, Neue Gleichungen für den Wärme- und den Stoffübergang in turbulent durchströmten
// Rohren und Kanälen, Forsch. Ing.-Wes. 41 (1975) 8-16, the two simplified equations:
//   0.5 <= Pr <= 1.5, 1e4 <= Re <= 5e6:  Nu = 0.0214 (Re^0.8 - 100) Pr^0.4 (1 + (d/L)^(2/3))
//   1.5 <= Pr <= 500, 3e3 <= Re <= 1e6:  Nu = 0.012 (Re^0.87 - 280) Pr^0.4 (1 + (d/L)^(2/3))
inline constexpr double kGnielinskiPrandtlSplit = 1.5;
inline constexpr ValidityRange kGnielinskiLowPrandtl{0.5, 1.5};
inline constexpr ValidityRange kGnielinskiLowPrandtlReynolds{1e4, 5e6};
inline constexpr ValidityRange kGnielinskiHighPrandtl{1.5, 500};
inline constexpr ValidityRange kGnielinskiHighPrandtlReynolds{3e3, 1e6};
double GnielinskiNusselt(double re, double pr, double diameterOverLength);
inline constexpr CorrelationSource kGnielinskiSource{
    "Gnielinski", "V. Gnielinski, Forsch. Ing.-Wes. 41 (1975) 8-16",
    ToTranslate("0,5 <= Pr <= 1,5 mit 1e4 <= Re <= 5e6; 1,5 <= Pr <= 500 mit 3e3 <= Re <= 1e6")};

// The critical Reynolds number of tube flow: laminar up to Re = 2320 (VDI-Wärmeatlas, Kapitel G1,
// for the heat transfer; the friction factor is turbulent from there on).
inline constexpr double kCriticalReynolds = 2320;

// Laminar flow in tubes at constant wall temperature: the fully developed value 3.66 (Nusselt,
// Graetz) and the thermal entrance value 1.61 (Re Pr d/L)^(1/3) (Lévêque) combined in their
// third powers. VDI-Wärmeatlas, Kapitel G1; laminar up to kCriticalReynolds.
inline constexpr double kFullyDevelopedLaminarNusselt = 3.66;
double LevequeGraetzNusselt(double re, double pr, double diameterMm, double lengthM);
inline constexpr CorrelationSource kLevequeGraetzSource{
    ToTranslate("Nusselt/Graetz und Lévêque (laminar)"), ToTranslate("VDI-Wärmeatlas, Kapitel G1"), "Re <= 2320"};

// Free convection around a horizontal cylinder. S. W. Churchill, H. H. S. Chu, Correlating
// equations for laminar and turbulent free convection from a horizontal cylinder, Int. J. Heat
// Mass Transfer 18 (1975) 1049-1053, in the form of the VDI-Wärmeatlas, Kapitel F2, with the
// length pi d / 2:  Nu = (0.752 + 0.387 (Ra f(Pr))^(1/6))^2,  f(Pr) = (1 + (0.559/Pr)^(9/16))^(-16/9).
// Valid for every Prandtl number and 1e-5 <= Ra_d <= 1e12, Ra_d formed with the diameter.
inline constexpr ValidityRange kChurchillChuDiameterRayleigh{1e-5, 1e12};
double ChurchillChuPrandtlFunction(double pr);
double ChurchillChuNusselt(double ra, double prandtlFunction);
inline constexpr CorrelationSource kChurchillChuSource{
    ToTranslate("Churchill-Chu (freie Konvektion am waagrechten Zylinder)"),
    ToTranslate("S. W. Churchill, H. H. S. Chu, Int. J. Heat Mass Transfer 18 (1975) 1049-1053; VDI-Wärmeatlas, Kapitel F2"),
    ToTranslate("1e-5 <= Ra (mit De) <= 1e12, jede Prandtl-Zahl")};

// Ra formed with pi d / 2 turned into Ra formed with d: the length enters in its third power.
double DiameterRayleigh(double halfCircumferenceRayleigh);

// The Rayleigh number of free convection, by its definition (Lord Rayleigh; VDI-Wärmeatlas,
// Kapitel F1): Ra = g |beta| |dT| l^3 / nu^2 Pr, for the length l (m), the expansion coefficient
// beta (1/K), the temperature difference dT (K) and the kinematic viscosity nu (m²/s). Heating
// and cooling give the same Ra. g is the rounded value the calculation has always used.
inline constexpr double kGravity = 9.81;  // m/s²
double RayleighNumber(double lengthM, double beta, double temperatureDifference, double kinematicViscosity,
                      double pr);

// The Darcy friction factor of turbulent tube flow, implicit in lambda:
//   1/sqrt(lambda) = -2 lg(2.51 / (Re sqrt(lambda)) + (k/d) / 3.71).
// C. F. Colebrook, Turbulent flow in pipes, with particular reference to the transition region
// between the smooth and rough pipe laws, J. Inst. Civ. Eng. 11 (1939) 133-156; the basis of
// L. F. Moody's chart (Trans. ASME 66 (1944) 671-684); used from kCriticalReynolds on. Solved
// by six fixed-point steps from lambda = 0.03, each rounded to a single, without a convergence
// test: fewer or more steps, or the converged root, change the pressure drops the program gives.
inline constexpr int kColebrookSteps = 6;
Single ColebrookWhite(double re, double relativeRoughness);
inline constexpr CorrelationSource kColebrookSource{
    ToTranslate("Colebrook-White (Rohrreibung, turbulent)"), "C. F. Colebrook, J. Inst. Civ. Eng. 11 (1939) 133-156",
    "Re >= 2320"};

// The friction factor of laminar tube flow, 64 / Re (Hagen, Poiseuille).
double HagenPoiseuilleFriction(double re);
inline constexpr CorrelationSource kHagenPoiseuilleSource{ToTranslate("Hagen-Poiseuille (Rohrreibung, laminar)"),
                                                          "lambda = 64 / Re", "Re < 2320"};

}  // namespace kalu::calc
