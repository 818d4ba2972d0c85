#pragma once

#include <optional>
#include <string>

#include "model/project.h"
#include "model/texts.h"

// Goal seek: the value of one input of a slot at which one result reaches a target. The function
// is the calculation itself (or the heat-up) on a trial copy of the slot, so the answer is what
// the design window shows once the value is taken. A value where the calculation faults or ends
// with Status 0 has no result. The root is bracketed by steps outward from the present value
// inside the input's range and refined with Brent's method.
namespace kalu::calc {

enum class SeekResult { Phi, T12, T22, Dp, HeatUpMinutes };
enum class SeekInput { Aetot, Qm1h, Qm2h, T11 };

struct SeekRange {
    double lowest;
    double highest;
};

struct SeekRequest {
    SeekResult result = SeekResult::Phi;
    double target = 0;
    SeekInput input = SeekInput::Aetot;
    // Start and end temperature of the heat-up, for SeekResult::HeatUpMinutes.
    double heatUpFrom = 0, heatUpTo = 0;
};

struct SeekAnswer {
    bool found = false;
    double value = 0;     // the input value reached (the one closest to the target)
    double achieved = 0;  // the result at that value
    double accuracy = 0;  // |achieved - target| that counts as found
    std::string reason;   // "gefunden" or why not, in the language in use
    int evaluations = 0;
};

// The input's range for the slot: surfaces and flows a factor of a hundred around typical values,
// the inlet temperature on the heating (or cooling) side of the store.
SeekRange RangeOf(SeekInput input, const HeatExchanger& hx);

// The input's value in the slot, and the slot with the input set as the design window sets it.
double InputValue(const HeatExchanger& hx, SeekInput input);
void SetInput(HeatExchanger& hx, SeekInput input, double value);

// Names and units of the results and inputs, in the order the heat-up window lists them: `key`
// names them on the batch tool's command line and in its output, `label` as the design window
// does (German; a label that is a word is marked for the catalogue, whoever shows it translates).
struct SeekResultText {
    SeekResult result;
    const char* key;
    const char* label;
    const char* unit;
};
struct SeekInputText {
    SeekInput input;
    const char* key;
    const char* label;
    const char* unit;
};
inline constexpr SeekResultText kSeekResults[] = {{SeekResult::Phi, "Phi", "Phi", "W"},
                                                  {SeekResult::T12, "T12", "T1,out", "°C"},
                                                  {SeekResult::T22, "T22", "T2,out", "°C"},
                                                  {SeekResult::Dp, "Dp", "dp", "Pa"},
                                                  {SeekResult::HeatUpMinutes, "heatUpMinutes", ToTranslate("Aufheizzeit"), "min"}};
inline constexpr SeekInputText kSeekInputs[] = {{SeekInput::Aetot, "Aetot", "Ae,tot", "m2"},
                                                {SeekInput::Qm1h, "Qm1h", "qm,1", "kg/h"},
                                                {SeekInput::Qm2h, "Qm2h", "qm,2", "kg/h"},
                                                {SeekInput::T11, "T11", "T1,in", "°C"}};
const SeekResultText& TextOf(SeekResult result);
const SeekInputText& TextOf(SeekInput input);

SeekAnswer GoalSeek(const HeatExchanger& hx, const Project& project, const SeekRequest& request);

}  // namespace kalu::calc
