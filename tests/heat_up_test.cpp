// The heat-up of a store: against the batch-heating formula for constant coefficients (Kern),
// the energy balance of the curve, and the inputs it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/balance_solution.h"
#include "calc/calc_messages.h"
#include "calc/heat_up.h"
#include "calc_fixture.h"

namespace kalu {
namespace {

using calc::HeatUp;
using calc::HeatUpOf;
using calc::HeldCoefficients;

struct ClosedFormCase {
    const char* name;
    HeldCoefficients held;
    Single qm1;   // kg/s
    Single vtot;  // m³
    bool heating;
};

// The reference coil, with fluid rows that suit the temperatures of the direction.
Project CoilProject(const ClosedFormCase& c) {
    Project project = test::ReferenceProject(1);
    HeatExchanger& hx = project.slots[1];
    hx.Qm1 = c.qm1;
    hx.Vtot = c.vtot;
    if (!c.heating) {
        project.fluids[0].FluidName = "Wasser  15°C";
        project.fluids[1].FluidName = "Wasser  35°C";
        hx.T11 = 10;
    }
    return project;
}

// D. Q. Kern, Process Heat Transfer (1950), ch. 18, batch heating with a coil and a
// non-isothermal heating medium: ln((T - ts)/(T - te)) = (C/Mc)(1 - exp(-UA/C)) tau.
double KernMinutes(const HeatExchanger& hx, const Project& project, const HeldCoefficients& held, double qm1,
                   double from, double to) {
    const FluidEntry& fluid1 = project.fluids[static_cast<std::size_t>(hx.Fluid1)];
    const FluidEntry& fluid2 = project.fluids[static_cast<std::size_t>(hx.Fluid2)];
    const double ae = hx.Aetot, ai = double{hx.Aetot} * hx.Dia / hx.De;
    const double wall = (double{hx.De} - hx.Dia) / 2000 / project.materials[0].MaterialLam / ((ae + ai) / 2);
    const double ua = 1 / (1 / (held.h1 * ai) + wall + 1 / (held.h2 * ae));
    const double c = qm1 * fluid1.FluidCp;
    const double mc = double{hx.Vtot} * fluid2.FluidRho * fluid2.FluidCp;
    const double seconds = std::log((hx.T11 - from) / (hx.T11 - to)) * mc / (c * (1 - std::exp(-ua / c)));
    return seconds / 60;
}

class HeatUpClosedForm : public testing::TestWithParam<ClosedFormCase> {};

TEST_P(HeatUpClosedForm, TimeIsTheBatchHeatingFormula) {
    const ClosedFormCase& c = GetParam();
    const Project project = CoilProject(c);
    const HeatExchanger& hx = project.slots[1];
    const double from = c.heating ? 10 : 60, to = c.heating ? 60 : 20;
    const HeatUp heatUp = HeatUpOf(hx, project, from, to, &c.held);
    ASSERT_FALSE(heatUp.error) << *heatUp.error;
    const double expected = KernMinutes(hx, project, c.held, heatUp.design.qm1, from, to);
    EXPECT_NEAR(heatUp.minutes, expected, 1e-3 * expected);
    // Along the way too: the store temperature at every point follows the same law.
    for (const calc::HeatUpPoint& point : heatUp.curve) {
        const double minutes = KernMinutes(hx, project, c.held, heatUp.design.qm1, from, point.store);
        EXPECT_NEAR(point.minutes, minutes, 1e-3 * expected) << point.store;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeatUpClosedForm,
    testing::Values(ClosedFormCase{"ReferenceHeating", {2000, 500}, 0.2f, 1, true},
                    ClosedFormCase{"SmallFlowSmallStore", {600, 250}, 0.05f, 0.3f, true},
                    ClosedFormCase{"LargeFlowLargeStore", {5000, 1500}, 0.35f, 3, true},
                    ClosedFormCase{"ReferenceCooling", {2000, 500}, 0.2f, 1, false},
                    ClosedFormCase{"WeakCoilCooling", {800, 150}, 0.1f, 0.5f, false}),
    [](const testing::TestParamInfo<ClosedFormCase>& info) { return std::string(info.param.name); });

// The curve's energy, the integral of Phi over time, is what the store took up: M c (te - ts).
TEST(HeatUp, CurveEnergyEqualsTheStoresHeat) {
    for (const bool heating : {true, false}) {
        const Project project = CoilProject({"", {}, 0.2f, 1, heating});
        const HeatExchanger& hx = project.slots[1];
        const double from = heating ? 10 : 60, to = heating ? 69 : 11;
        const HeatUp heatUp = HeatUpOf(hx, project, from, to);
        ASSERT_FALSE(heatUp.error) << *heatUp.error;
        ASSERT_GE(heatUp.curve.size(), 100u);
        double joules = 0;
        for (std::size_t i = 1; i < heatUp.curve.size(); ++i) {
            const auto& a = heatUp.curve[i - 1];
            const auto& b = heatUp.curve[i];
            joules += (b.minutes - a.minutes) * 60 * (a.phi + b.phi) / 2;
            EXPECT_GT(b.minutes, a.minutes);
            EXPECT_EQ(b.store > a.store, heating);
            // The coil's outlet lies between the store and the inlet.
            EXPECT_GT((b.t12 - b.store) * (hx.T11 - b.t12), 0);
        }
        const FluidEntry& water = project.fluids[1];
        const double expected = double{hx.Vtot} * water.FluidRho * water.FluidCp * (to - from);
        EXPECT_NEAR(joules, expected, 1e-3 * std::fabs(expected)) << heating;
        // Energy and mean duty are what the store takes up or gives off: positive either way.
        EXPECT_EQ(heatUp.cooling, !heating);
        EXPECT_NEAR(heatUp.energyKWh * 3.6e6, std::fabs(expected), 1e-6 * std::fabs(expected));
        EXPECT_NEAR(heatUp.meanKW * 1000 * heatUp.minutes * 60, std::fabs(expected), 1e-6 * std::fabs(expected));
        EXPECT_EQ(heatUp.curve.front().minutes, 0);
        EXPECT_EQ(heatUp.curve.back().store, to);
    }
}

// The coil's duty at the start: the store at its design temperature gives the design heat flow's
// neighbourhood; the reference coil at 40 °C store temperature without draw-off.
TEST(HeatUp, StartsFromTheCalculatedDesignPoint) {
    const Project project = test::ReferenceProject(0);
    const HeatUp heatUp = HeatUpOf(project.slots[1], project, 10, 60);
    ASSERT_FALSE(heatUp.error);
    // With the outlet temperatures given, the mass flow is the calculated one.
    EXPECT_NEAR(heatUp.design.qm1, 0.6833, 1e-3);
    EXPECT_NEAR(heatUp.design.phi, 28650, 30);
}

// However small the range, the time is the store's heat over the duty there, and the mean duty
// that duty (it was 0 once the range vanished beside T1,in).
TEST(HeatUp, TinyRangesKeepTheirMeanDuty) {
    for (const bool heating : {true, false}) {
        const Project project = CoilProject({"", {}, 0.2f, 1, heating});
        const HeatExchanger& hx = project.slots[1];
        const std::pair<double, double> ranges[] = {{20, 20 + 1e-9}, {30, 30 + 1e-13}, {1, std::nextafter(1.0, 2.0)},
                                                    {1e-300, 2e-300}, {60, 60 - 1e-9}, {50, std::nextafter(50.0, 0.0)}};
        for (const auto& [start, end] : ranges) {
            if ((end > start) != heating) continue;
            const HeatUp heatUp = HeatUpOf(hx, project, start, end);
            ASSERT_FALSE(heatUp.error) << *heatUp.error;
            HeatExchanger coil = calc::PreparedForPasses(hx, project, heatUp.design.qm1);
            const double duty = std::fabs(calc::SolveMixedStoreBalance(coil, start).phi);
            EXPECT_NEAR(heatUp.meanKW * 1000, duty, 1e-4 * duty) << start << " " << end;
            const FluidEntry& water = project.fluids[1];
            const double joules = double{hx.Vtot} * water.FluidRho * water.FluidCp * std::fabs(end - start);
            EXPECT_GT(heatUp.energyKWh, 0) << start;
            EXPECT_NEAR(heatUp.minutes * 60, joules / duty, 1e-4 * joules / duty) << start;
        }
    }
}

// The store's fluid must be liquid, and its row's values valid, at the start and at the end:
// water above 0 °C and below its boiling point, a glycol above its freezing point (ASHRAE), a
// fluid of unknown limits within 15 K of its row's temperature, as the design's check takes it.
struct StoreFluidCase {
    const char* name;
    FluidEntry fluid2;
    Single t11;
    double from, to;
    std::string refusal;  // "" when calculated
};

class HeatUpStoreFluid : public testing::TestWithParam<StoreFluidCase> {};

TEST_P(HeatUpStoreFluid, OnlyWhereItIsLiquid) {
    const StoreFluidCase& c = GetParam();
    Project project = test::ReferenceProject(1);
    project.fluids[1] = c.fluid2;
    HeatExchanger& hx = project.slots[1];
    hx.T11 = c.t11;
    if (c.t11 < 40) {  // cooling: rows that suit the coil's lower temperatures
        project.fluids[0].FluidName = "Wasser  15°C";
        project.fluids[1].FluidName = c.fluid2.FluidName == "Wasser  40°C" ? "Wasser  35°C" : c.fluid2.FluidName;
    }
    const HeatUp heatUp = HeatUpOf(hx, project, c.from, c.to);
    if (c.refusal.empty()) {
        EXPECT_FALSE(heatUp.error) << *heatUp.error;
        EXPECT_GT(heatUp.minutes, 0);
    } else {
        ASSERT_TRUE(heatUp.error);
        EXPECT_EQ(*heatUp.error, c.refusal);
        EXPECT_EQ(heatUp.failure, calc::HeatUpFailure::Range);
        EXPECT_TRUE(heatUp.curve.empty());
    }
}

const FluidEntry kWater40{"Wasser  40°C", 992.2f, 4179, 3.9e-4f, 0.631f, 6.53e-4f};
const FluidEntry kPropylene30{"Propylenglykol 30%  40°C", 1018.4f, 3903, 5.377e-4f, 0.4621f, 1.6182e-3f};
const FluidEntry kEthylene40{"Ethylenglykol 40%  40°C", 1050.6f, 3535, 4.779e-4f, 0.4313f, 1.7415e-3f};
const FluidEntry kBrine{"Sole  40°C", 992.2f, 4179, 3.9e-4f, 0.631f, 6.53e-4f};
const std::string kWaterFreezes = "liegt unter der Grenze von Fluid 2: 0 °C (Wasser gefriert)";

INSTANTIATE_TEST_SUITE_P(
    Cases, HeatUpStoreFluid,
    testing::Values(
        StoreFluidCase{"WaterFarBelowZero", kWater40, 70, -1000, 50, "Starttemperatur " + kWaterFreezes},
        StoreFluidCase{"WaterFromAbsoluteZero", kWater40, 70, -273.15, 60, "Starttemperatur " + kWaterFreezes},
        StoreFluidCase{"WaterFrozenThroughout", kWater40, 70, -50, -40, "Starttemperatur " + kWaterFreezes},
        StoreFluidCase{"WaterAtZero", kWater40, 70, 0, 50, "Starttemperatur " + kWaterFreezes},
        StoreFluidCase{"WaterJustAboveZero", kWater40, 70, 0.5, 50, ""},
        StoreFluidCase{"WaterFarFromItsRow", kWater40, 70, 1, 69, ""},
        StoreFluidCase{"WaterBoils", kWater40, 70, 20, 100,
                       "Endtemperatur liegt über der Grenze von Fluid 2: 100 °C (Wasser siedet)"},
        StoreFluidCase{"WaterCooledBelowZero", kWater40, 10, 30, -1, "Endtemperatur " + kWaterFreezes},
        StoreFluidCase{"PropyleneAboveItsFreezingPoint", kPropylene30, 70, -12, 50, ""},
        StoreFluidCase{"PropyleneBelowItsFreezingPoint", kPropylene30, 70, -14, 50,
                       "Starttemperatur liegt unter der Grenze von Fluid 2: -13 °C (Propylenglykol 30% gefriert)"},
        StoreFluidCase{"EthyleneAboveItsFreezingPoint", kEthylene40, 70, -24, 50, ""},
        StoreFluidCase{"EthyleneBelowItsFreezingPoint", kEthylene40, 70, -25, 50,
                       "Starttemperatur liegt unter der Grenze von Fluid 2: -24,8 °C (Ethylenglykol 40% gefriert)"},
        StoreFluidCase{"EthyleneBeyondItsValues", kEthylene40, 70, 20, 101,
                       "Endtemperatur liegt über der Grenze von Fluid 2: 100 °C (Ethylenglykol 40%: Ende der Stoffwerte)"},
        StoreFluidCase{"UnknownFluidWithinItsRow", kBrine, 70, 25, 55, ""},
        StoreFluidCase{"UnknownFluidBelowItsRow", kBrine, 70, 24, 50,
                       "Starttemperatur liegt unter der Grenze von Fluid 2: 25 °C (Bereich der Fluidzeile \"Sole  40°C\": 25 bis 55 °C)"},
        StoreFluidCase{"UnknownFluidAboveItsRow", kBrine, 70, 25, 56,
                       "Endtemperatur liegt über der Grenze von Fluid 2: 55 °C (Bereich der Fluidzeile \"Sole  40°C\": 25 bis 55 °C)"}),
    [](const testing::TestParamInfo<StoreFluidCase>& info) { return std::string(info.param.name); });

// An end 0.1 K from T1,in is taken, whichever way the store goes and however T1,in is stored;
// closer is refused.
struct ClosestEndCase {
    const char* name;
    Single t11;
    double from, to;
    bool taken;
};

class HeatUpClosestEnd : public testing::TestWithParam<ClosestEndCase> {};

TEST_P(HeatUpClosestEnd, IsTheSameOnBothSides) {
    const ClosestEndCase& c = GetParam();
    const bool heating = c.t11 > c.from;
    Project project = CoilProject({"", {}, 0.2f, 1, heating});
    project.slots[1].T11 = c.t11;
    const HeatUp heatUp = HeatUpOf(project.slots[1], project, c.from, c.to);
    if (c.taken) {
        EXPECT_FALSE(heatUp.error) << *heatUp.error;
        EXPECT_EQ(heatUp.cooling, !heating);
    } else {
        ASSERT_TRUE(heatUp.error);
        EXPECT_EQ(*heatUp.error, calc::message::kHeatUpEndTooClose);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeatUpClosestEnd,
    testing::Values(ClosestEndCase{"HeatingExactly", 70, 10, 69.9, true},
                    ClosestEndCase{"HeatingCloser", 70, 10, 69.91, false},
                    ClosestEndCase{"HeatingInletNotExactInASingle", 55.3f, 10, 55.2, true},
                    ClosestEndCase{"HeatingInletNotExactCloser", 55.3f, 10, 55.21, false},
                    ClosestEndCase{"CoolingExactly", 10, 60, 10.1, true},
                    ClosestEndCase{"CoolingCloser", 10, 60, 10.09, false},
                    ClosestEndCase{"CoolingInletNotExactInASingle", 12.7f, 60, 12.8, true},
                    ClosestEndCase{"CoolingInletNotExactCloser", 12.7f, 60, 12.79, false}),
    [](const testing::TestParamInfo<ClosestEndCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    void (*change)(HeatExchanger&);
    double from, to;
    std::string message;
};

class HeatUpRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(HeatUpRefuses, WithAMessageAndNoCurve) {
    const RefusedCase& c = GetParam();
    Project project = test::ReferenceProject(1);
    c.change(project.slots[1]);
    const HeatUp heatUp = HeatUpOf(project.slots[1], project, c.from, c.to);
    ASSERT_TRUE(heatUp.error);
    EXPECT_EQ(*heatUp.error, c.message);
    EXPECT_TRUE(heatUp.curve.empty());
    EXPECT_EQ(heatUp.minutes, 0);
}

void Unchanged(HeatExchanger&) {}
std::string NotCalculable(const std::string& why) { return Args(calc::message::kHeatUpNotCalculableText, {why}); }

INSTANTIATE_TEST_SUITE_P(
    Cases, HeatUpRefuses,
    testing::Values(
        RefusedCase{"EndEqualsStart", Unchanged, 30, 30, calc::message::kHeatUpEndNotBetween},
        RefusedCase{"EndBeyondInlet", Unchanged, 10, 75, calc::message::kHeatUpEndNotBetween},
        RefusedCase{"EndBelowStartWhileHeating", Unchanged, 30, 20, calc::message::kHeatUpEndNotBetween},
        RefusedCase{"StartAtInlet", Unchanged, 70, 60, calc::message::kHeatUpEndNotBetween},
        RefusedCase{"EndAtInlet", Unchanged, 10, 70, calc::message::kHeatUpEndTooClose},
        RefusedCase{"EndTooCloseToInlet", Unchanged, 10, 69.95, calc::message::kHeatUpEndTooClose},
        RefusedCase{"NoStore", [](HeatExchanger& hx) { hx.Vtot = 0; }, 10, 60, calc::message::kHeatUpNoStore},
        RefusedCase{"StatusZero", [](HeatExchanger& hx) { hx.Dia = 30; }, 10, 60, NotCalculable("Di <-> De ??")},
        RefusedCase{"Fault", [](HeatExchanger& hx) { hx.Fluid1 = 151; }, 10, 60,
                    NotCalculable("Fehler Index außerhalb des gültigen Bereichs bei Fluid1")}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalu
