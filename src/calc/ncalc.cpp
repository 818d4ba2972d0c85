#include "calc/ncalc.h"

#include "calc/balance_iteration.h"
#include "calc/calc_fault.h"
#include "calc/design_warnings.h"
#include "calc/geometry_and_properties.h"
#include "calc/plausibility.h"
#include "calc/results.h"

namespace kalu {

namespace {

void RunSteps(HeatExchanger& hx, const Project& project, CalcOutcome& outcome) {
    calc::ComputeGeometry(hx);
    calc::CopyTableValues(hx, project);
    calc::FollowedProperties followed(project, hx);
    followed.Start(hx);
    calc::ComputePrandtlNumbers(hx);
    const Int16 outerPasses = calc::SetStartValues(hx);
    calc::RunBalanceIteration(hx, outerPasses, followed.IfAny());
    calc::ComputeResults(hx);
    if (hx.Aetot != 0) calc::RunPlausibilityChecks(hx, project, outcome);
    // A warning doubts a result; a calculation that failed a check has none to doubt.
    if (hx.Status != kFalse) outcome.warnings = calc::DesignWarnings(hx);
    calc::ZeroUnusableResults(hx);
}

}  // namespace

CalcOutcome Ncalc(Project& project, Int16 slot) {
    CalcOutcome outcome;
    if (slot < 1 || slot > kMaxSlot) {
        outcome.fault = std::string(Tr(fault::kIndexOutOfRange));
        return outcome;
    }
    return CalculateHeatExchanger(project.slots[static_cast<std::size_t>(slot)], project);
}

CalcOutcome CalculateHeatExchanger(HeatExchanger& hx, const Project& project) {
    CalcOutcome outcome;
    hx.Status = kTrue;
    try {
        RunSteps(hx, project, outcome);
    } catch (const CalcFault& failure) {
        // The fields written before the fault keep their values, but an interrupted calculation
        // is never reported as complete.
        outcome.fault = failure.what();
        hx.Status = kFalse;
        calc::ZeroUnusableResults(hx);
    }
    return outcome;
}

}  // namespace kalu
