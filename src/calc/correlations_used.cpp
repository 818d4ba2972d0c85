#include "calc/correlations_used.h"

#include <optional>

#include "calc/automatic_fluids.h"
#include "calc/glycol_properties.h"
#include "calc/water_properties.h"

namespace kalu::calc {

namespace {

// The source of a fluid row's values: the property functions of an automatic row, else the table.
CorrelationSource PropertySource(const Project& project, Int16 row) {
    if (row < 0 || row > kMaxFluidRow) return kFluidTableSource;
    const std::optional<AutomaticFluid> fluid = AutomaticFluidOf(project.fluids[static_cast<std::size_t>(row)].FluidName);
    if (!fluid) return kFluidTableSource;
    return fluid->kind == AutomaticFluid::Kind::Water ? kLiquidWaterSource : kGlycolSource;
}

// The friction factor as TubeFriction chose it: "Laminar" from Hagen-Poiseuille, "Turbulent"
// from Colebrook, "Kritisch" the Colebrook value at the critical Reynolds number scaled with Re.
CorrelationSource FrictionSource(const HeatExchanger& hx) {
    if (hx.Regime == "Laminar") return kHagenPoiseuilleSource;
    if (hx.Regime == "Kritisch")
        return {kColebrookSource.name, kColebrookSource.source,
                ToTranslate("bei Re = 2320 gerechnet, mit Re/2320 verkleinert")};
    return kColebrookSource;
}

}  // namespace

std::vector<CorrelationUse> CorrelationsUsed(const HeatExchanger& hx, const Project& project) {
    if (!(hx.Re > 0)) return {};
    std::vector<CorrelationUse> uses;
    // As InsideNusselt chooses: turbulent above the critical Reynolds number.
    uses.push_back({"h1", hx.Re > kCriticalReynolds ? kGnielinskiSource : kLevequeGraetzSource});
    uses.push_back({"h2", kChurchillChuSource});
    if (!hx.Regime.empty()) uses.push_back({ToTranslate("Druckverlust"), FrictionSource(hx)});
    uses.push_back({ToTranslate("Stoffwerte Fluid 1"), PropertySource(project, hx.Fluid1)});
    uses.push_back({ToTranslate("Stoffwerte Fluid 2"), PropertySource(project, hx.Fluid2)});
    return uses;
}

}  // namespace kalu::calc
