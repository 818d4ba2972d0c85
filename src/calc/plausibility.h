#pragma once

#include <string>
#include <string_view>

#include "calc/ncalc.h"
#include "model/project.h"

// The verdict of a calculation: plausibility checks that append errors and hints to the two
// message lines and clear the status, and the zeroing of the results of an unusable calculation.
namespace kalu::calc {

// How fluid names write the unit of their temperature: "°C" in UTF-8.
inline constexpr char kDegreesCelsius[] = "\xC2\xB0" "C";

// Property temperature written in a fluid name: the number in the (up to) three characters
// before the first "°C"; `found` tells whether the name holds "°C" at all.
Single PropertyTemperature(const std::string& fluidName, bool& found);

// Append a message of calc_messages.h, translated, to the error or the hint line, framed as the
// lines write it.
void AppendError(HeatExchanger& hx, CalcOutcome& outcome, std::string_view text);
void AppendHint(CalcOutcome& outcome, std::string_view text);

void RunPlausibilityChecks(HeatExchanger& hx, const Project& project, CalcOutcome& outcome);

// Phi, Dp and Dt of a calculation whose status is 0 are not results.
void ZeroUnusableResults(HeatExchanger& hx);

}  // namespace kalu::calc
