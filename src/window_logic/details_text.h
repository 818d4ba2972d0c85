#pragma once

#include <string>

#include "model/project.h"

namespace kalu::logic {

// The texts of the design window's details block: fluid 1 (16 lines), fluid 2 (13 lines), the
// tube (4 lines), each line ended by a line feed, and the one line of friction values. Each fluid
// block begins with the five properties used and the temperature they belong to ("Tstoff"). The
// labels are symbols with units, the same in every language but that one ("Tprop").
struct DetailsText {
    std::string fluid1;
    std::string fluid2;
    std::string tube;
    std::string friction;
};

// Without a result (`calculated` false: a check failed or the calculation faulted) the figures
// the calculation finds stay empty; the property values taken from the tables still show.
DetailsText BuildDetails(const HeatExchanger& slot, const Project& project, char separator, bool calculated = true);

}  // namespace kalu::logic
