#include "calc/plausibility.h"

#include <cmath>
#include <cstdio>

#include "calc/calc_messages.h"
#include "calc/checked_math.h"
#include "calc/fluid_rows.h"
#include "calc/followed_properties.h"
#include "model/joined.h"
#include "model/typed_number.h"
#include "model/types.h"

namespace kalu::calc {

using checked::S;

namespace {

inline constexpr Single kLowestConductivity = 0.16f;

// A message as the lines write it: a blank before, three after.
std::string Framed(std::string_view text) {
    std::string framed = " ";
    framed += text;
    framed += "   ";
    return framed;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string WholeNumberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::floor(value + 0.5));
    return std::string(text) == "-0" ? "0" : text;
}

// `below` and `above` are the messages for the two sides, with the temperature's name `what` and
// the limit as placeholders.
void CheckAutomaticRange(HeatExchanger& hx, CalcOutcome& outcome, const LiquidRange& range, double t,
                         std::string_view what, const char* below, const char* above) {
    if (t >= range.lowest.celsius && t <= range.highest.celsius) return;
    const bool under = t < range.lowest.celsius;
    AppendError(hx, outcome,
                Args(Tr(under ? below : above), {what, LimitText(range, under ? range.lowest : range.highest, {})}));
}

bool TemperaturesImplausible(const HeatExchanger& hx) {
    if (hx.T12 == hx.T11 || hx.T22 == hx.T11 || hx.T21 == hx.T12) return true;
    if (hx.Dtm > 0 && (hx.T12 > hx.T11 || hx.T22 < hx.T21 || hx.T22 > hx.T11 || hx.T21 > hx.T12)) return true;
    if (hx.Dtm < 0 && (hx.T12 < hx.T11 || hx.T22 > hx.T21 || hx.T22 < hx.T11 || hx.T21 < hx.T12)) return true;
    // Crossing temperatures: the end differences have opposite signs, so there is no log mean.
    const Single a = S(double{hx.T11} - hx.T22);
    const Single b = S(double{hx.T12} - hx.T21);
    return a != 0 && b != 0 && (a < 0) != (b < 0);
}

void CheckHeatBalance(HeatExchanger& hx, CalcOutcome& outcome) {
    const Single d = S(std::fabs(double{hx.Phi2} - hx.Phi1));
    const double phi1 = std::fabs(double{hx.Phi1});
    if (d > S(0.1 * phi1) && d > 200)
        AppendError(hx, outcome, Tr(message::kIterationFailed));
    else if (d > S(0.03 * phi1) && d > 50)
        AppendHint(outcome, Tr(message::kIterationInexact));
}

// Checks the property temperature t of a fluid against the temperature it is used at.
void CheckPropertyTemperature(HeatExchanger& hx, CalcOutcome& outcome, Single t, Single used, const char* tooLow,
                              const char* tooHigh, const char* should) {
    if (t < S(double{used} - 15)) AppendError(hx, outcome, Tr(tooLow));
    if (t > S(double{used} + 15)) AppendError(hx, outcome, Tr(tooHigh));
    if (t < S(double{used} - 7) || t > S(double{used} + 7)) AppendHint(outcome, Args(Tr(should), {WholeNumberText(used)}));
}

// Whether each fluid's values suit the temperature they are used at: a fixed row's temperature
// (from its name; fluid 2 without one takes fluid 1's) near Tf1 and the film temperature, an
// automatic row's temperatures within its property functions' range.
void CheckPropertyRows(HeatExchanger& hx, CalcOutcome& outcome, const std::string& name1, const std::string& name2) {
    const auto automatic1 = AutomaticFluidOf(name1);
    const auto automatic2 = AutomaticFluidOf(name2);
    const Single film = S(FilmTemperature(hx));
    bool found1 = false, found2 = false;
    const Single t1 = PropertyTemperature(name1, found1);
    if (automatic1)
        CheckAutomaticRange(hx, outcome, AutomaticRange(*automatic1, name1), hx.Tf1, message::kMeanTemperature1,
                            message::kBelowFluid1LimitText, message::kAboveFluid1LimitText);
    else
        CheckPropertyTemperature(hx, outcome, t1, hx.Tf1, message::kFluid1TooLow, message::kFluid1TooHigh,
                                 message::kFluid1ShouldText);
    if (automatic2) {
        CheckAutomaticRange(hx, outcome, AutomaticRange(*automatic2, name2), film, Tr(message::kFilmTemperature2),
                            message::kBelowFluid2LimitText, message::kAboveFluid2LimitText);
        return;
    }
    Single t2 = PropertyTemperature(name2, found2);
    if (!found2) t2 = automatic1 ? film : t1;
    CheckPropertyTemperature(hx, outcome, t2, film, message::kFluid2TooLow, message::kFluid2TooHigh,
                             message::kFluid2ShouldText);
}

}  // namespace

Single PropertyTemperature(const std::string& fluidName, bool& found) {
    const auto at = fluidName.find(kDegreesCelsius);
    found = at != std::string::npos;
    if (!found) return 0;
    // Up to three characters before "°C"; fewer when the name starts closer to it.
    std::size_t start = at;
    for (int characters = 0; characters < 3 && start > 0; ++characters) {
        --start;
        while (start > 0 && IsContinuationByte(fluidName[start])) --start;
    }
    // Written as in a table: no exponent, and a blank within ("6 0") does not end the number.
    const double t = LeadingNumber(std::string_view(fluidName).substr(start, at - start),
                                   {.exponent = false, .blanksWithin = true});
    return static_cast<Single>(t);
}

void AppendError(HeatExchanger& hx, CalcOutcome& outcome, std::string_view text) {
    outcome.errorLine.text += Framed(text);
    outcome.errorLine.color = LineColor::Red;
    hx.Status = kFalse;
}

void AppendHint(CalcOutcome& outcome, std::string_view text) {
    outcome.hintLine.text += Framed(text);
    outcome.hintLine.color = LineColor::Orange;
}

void RunPlausibilityChecks(HeatExchanger& hx, const Project& project, CalcOutcome& outcome) {
    if (hx.Dia < S(0.72 * hx.De) || hx.Dia >= hx.De) AppendError(hx, outcome, Tr(message::kDiameters));
    if (hx.Lam < kLowestConductivity || hx.Lam > 400) AppendError(hx, outcome, Tr(message::kMaterial));
    if (hx.Rho1 == 0 || hx.Rho2 == 0) AppendError(hx, outcome, Tr(message::kFluid));
    if (TemperaturesImplausible(hx)) AppendError(hx, outcome, Tr(message::kTemperatures));
    if (hx.Qm1 <= 0) AppendError(hx, outcome, Tr(message::kMassFlow1));
    if (hx.Fh2 < 0.25 || hx.Fh2 > 1.75) AppendError(hx, outcome, Tr(message::kCorrection));
    CheckHeatBalance(hx, outcome);

    // The rows were checked when their values were copied into the slot.
    CheckPropertyRows(hx, outcome, project.fluids[static_cast<std::size_t>(hx.Fluid1)].FluidName,
                      project.fluids[static_cast<std::size_t>(hx.Fluid2)].FluidName);
}

void ZeroUnusableResults(HeatExchanger& hx) {
    if (hx.Status != 0) return;
    hx.Phi = 0;
    hx.Dp = 0;
    hx.Dt = 0;
}

}  // namespace kalu::calc
