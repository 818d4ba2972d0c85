#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace kalu {

// Background of a message line: the window's own colour, red for errors, light orange for hints.
enum class LineColor { Neutral, Red, Orange };

struct MessageLine {
    std::string text;
    LineColor color = LineColor::Neutral;
};

// What a calculation hands to the design window besides the slot's fields: the error line, the
// hint line and, when a run-time fault ended it, the fault's description, which the window shows
// as "Fehler " + description (message::FaultText). Its texts are in the language in use when it
// was calculated.
struct CalcOutcome {
    MessageLine errorLine;
    MessageLine hintLine;
    std::optional<std::string> fault;
    // Design warnings (calc/design_warnings.h): shown after the hints, never stored.
    std::vector<std::string> warnings;
};

// Calculates heat exchanger `slot` (1..50) of the project in place from its inputs and the
// project's fluid and material tables.
CalcOutcome Ncalc(Project& project, Int16 slot);

// The same calculation on a heat exchanger outside the project's slots (a trial copy), with the
// project's tables.
CalcOutcome CalculateHeatExchanger(HeatExchanger& hx, const Project& project);

}  // namespace kalu
