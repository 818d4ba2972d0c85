// The heat-up of a store: against the batch-heating formula for constant coefficients (Kern),
// the energy balance of the curve, and the inputs it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
        EXPECT_NEAR(heatUp.energyKWh * 3.6e6, expected, 1e-6 * std::fabs(expected));
        EXPECT_NEAR(heatUp.meanKW * 1000 * heatUp.minutes * 60, expected, 1e-6 * std::fabs(expected));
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
std::string NotCalculable(const std::string& why) { return std::string(calc::message::kHeatUpNotCalculable) + " " + why; }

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
                    NotCalculable("Fehler Index außerhalb des gültigen Bereichs")}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalu
