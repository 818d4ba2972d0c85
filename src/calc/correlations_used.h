#pragma once

#include <string>
#include <vector>

#include "calc/correlations.h"
#include "model/project.h"

// Which correlation and which property source a calculated slot went through for each figure, so
// that a reviewer can follow its calculation: the choices the calculation makes by Re and by the
// fluid rows, with each source's own words.
namespace kalu::calc {

struct CorrelationUse {
    std::string quantity;  // "h1", "h2", "Druckverlust", "Stoffwerte Fluid 1", ...: German as the
                           // sources, marked for the catalogue
    CorrelationSource correlation;
};

// Fixed rows of the fluid table: the values of the row, at the temperature in its name.
inline constexpr CorrelationSource kFluidTableSource{ToTranslate("Stoffwerttabelle a_Fluide.hlp"),
                                                     ToTranslate("Werte der gewählten Zeile"),
                                                     ToTranslate("die Temperatur im Namen der Zeile")};

// The sources of a slot's figures as its last calculation chose them; none for a slot whose
// calculation did not get as far as a flow in the tubes (Re 0).
std::vector<CorrelationUse> CorrelationsUsed(const HeatExchanger& hx, const Project& project);

}  // namespace kalu::calc
