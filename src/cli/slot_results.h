#pragma once

#include <string>
#include <vector>

#include "calc/ncalc.h"
#include "model/project.h"

namespace kalu::cli {

struct SlotResult {
    Int16 slot;
    HeatExchanger hx;  // the slot as the calculation left it
    CalcOutcome outcome;
};

// Calculates every slot that the project file holds, in ascending order, and recounts the
// project's summary.
std::vector<SlotResult> CalculateSavedSlots(Project& project);

// The three output forms of the batch tool.
std::string TextTable(const std::vector<SlotResult>& results);
std::string JsonText(const std::vector<SlotResult>& results);
std::string CsvText(const std::vector<SlotResult>& results);

}  // namespace kalu::cli
