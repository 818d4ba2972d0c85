#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "report/report_document.h"

// The design report (Datenblatt): a project's heat exchangers documented for a client or a
// reviewer, each with its inputs, the property values and correlations used, its results and
// messages, its heat-up and continuous output.
namespace kalu::report {

struct ReportRequest {
    // The slots to document, each on its own pages; empty for every slot in use.
    std::vector<Int16> slots;
    // A first page with the overview's list and the remarks; always there for the whole project.
    bool projectPage = false;
    // The heat-up range, for every slot or only for `heatUpSlot` (0: every slot); the others run
    // over the heat-up window's defaults.
    struct HeatUpRange {
        double from, to;
    };
    std::optional<HeatUpRange> heatUp;
    Int16 heatUpSlot = 0;
    char separator = ',';
    std::string programVersion;
    std::string date;  // of the calculation, "dd.mm.yyyy"
};

// The slots a report of the whole project documents: every slot in use, ascending.
std::vector<Int16> SlotsInUse(const Project& project);

// The report of the request's slots, each calculated as the design window calculates it, on a
// copy: the project stays as it is.
Document DesignReport(const Project& project, const ReportRequest& request);

}  // namespace kalu::report
