#include "cli/slot_results.h"

namespace kalu::cli {

std::vector<SlotResult> CalculateSavedSlots(Project& project) {
    std::vector<SlotResult> results;
    for (Int16 n = 1; n <= kMaxSlot; ++n) {
        HeatExchanger& hx = project.slots[static_cast<std::size_t>(n)];
        if (!IsInUse(hx)) continue;
        CalcOutcome outcome = Ncalc(project, n);
        results.push_back({n, hx, std::move(outcome)});
    }
    UpdateSummary(project);
    return results;
}

}  // namespace kalu::cli
