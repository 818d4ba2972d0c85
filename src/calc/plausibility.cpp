#include "calc/plausibility.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "calc/checked_math.h"
#include "model/types.h"

namespace kalu::calc {

using checked::S;

namespace {

inline constexpr char kDegreesCelsius[] = "\xC2\xB0" "C";  // "°C" in UTF-8
inline constexpr Single kLowestConductivity = 0.16f;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Reads a number the way the property temperature is written: blanks skipped, an optional sign,
// digits and one decimal point up to the first other character; no digits read as 0.
Single LeadingNumber(const std::string& text) {
    std::string number;
    bool digits = false, point = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        if ((c == '-' || c == '+') && number.empty()) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (number.front() == '+') number.erase(0, 1);
    Single value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::string WholeNumberText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::floor(value + 0.5));
    return std::string(text) == "-0" ? "0" : text;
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
        AppendError(hx, outcome, " Iteration gescheitert   ");
    else if (d > S(0.03 * phi1) && d > 50)
        AppendHint(outcome, " Iteration ungenau   ");
}

// Checks the property temperature t of a fluid against the temperature it is used at.
void CheckPropertyTemperature(HeatExchanger& hx, CalcOutcome& outcome, Single t, Single used, const char* tooLow,
                              const char* tooHigh, const std::string& hintStart) {
    if (t < S(double{used} - 15)) AppendError(hx, outcome, tooLow);
    if (t > S(double{used} + 15)) AppendError(hx, outcome, tooHigh);
    if (t < S(double{used} - 7) || t > S(double{used} + 7))
        AppendHint(outcome, hintStart + WholeNumberText(used) + "   ");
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
    return LeadingNumber(fluidName.substr(start, at - start));
}

void AppendError(HeatExchanger& hx, CalcOutcome& outcome, const char* text) {
    outcome.errorLine.text += text;
    outcome.errorLine.color = LineColor::Red;
    hx.Status = kFalse;
}

void AppendHint(CalcOutcome& outcome, const std::string& text) {
    outcome.hintLine.text += text;
    outcome.hintLine.color = LineColor::Orange;
}

void RunPlausibilityChecks(HeatExchanger& hx, const Project& project, CalcOutcome& outcome) {
    if (hx.Dia < S(0.72 * hx.De) || hx.Dia >= hx.De) AppendError(hx, outcome, " Di <-> De ??   ");
    if (hx.Lam < kLowestConductivity || hx.Lam > 400) AppendError(hx, outcome, " Material ??   ");
    if (hx.Rho1 == 0 || hx.Rho2 == 0) AppendError(hx, outcome, " Fluid ??   ");
    if (TemperaturesImplausible(hx)) AppendError(hx, outcome, " Temperaturen ??   ");
    if (hx.Qm1 <= 0) AppendError(hx, outcome, " qm,1 ??   ");
    if (hx.Fh2 < 0.25 || hx.Fh2 > 1.75) AppendError(hx, outcome, " Fh2,cor ??   ");
    CheckHeatBalance(hx, outcome);

    // The rows were checked when their values were copied into the slot.
    bool found1 = false, found2 = false;
    const Single t1 = PropertyTemperature(project.fluids[static_cast<std::size_t>(hx.Fluid1)].FluidName, found1);
    CheckPropertyTemperature(hx, outcome, t1, hx.Tf1, " Tstoffwert Fluid 1 zu tief   ",
                             " Tstoffwert Fluid 1 zu hoch   ", " Tstoffwert Fluid 1 soll ");
    Single t2 = PropertyTemperature(project.fluids[static_cast<std::size_t>(hx.Fluid2)].FluidName, found2);
    if (!found2) t2 = t1;
    const Single film = S((double{hx.Tf2} + hx.Tw2) / 2);
    CheckPropertyTemperature(hx, outcome, t2, film, " Tstoffwert Fluid 2 zu tief   ",
                             " Tstoffwert Fluid 2 zu hoch   ", " Tstoffwert Fluid 2 soll ");
}

void ZeroUnusableResults(HeatExchanger& hx) {
    if (hx.Status != 0) return;
    hx.Phi = 0;
    hx.Dp = 0;
    hx.Dt = 0;
}

}  // namespace kalu::calc
