// Plausibility checks, message lines and the property temperature read from a fluid name.
#include <gtest/gtest.h>

#include <functional>

#include "calc/plausibility.h"

namespace kalu {
namespace {

TEST(PropertyTemperature, ThreeCharactersBeforeDegreesCelsius) {
    const struct {
        const char* name;
        Single t;
        bool found;
    } cases[] = {
        {"Wasser  60°C", 60, true},
        {"Wasser 60°C", 60, true},
        {"Sole -10°C", -10, true},
        {"Wasser 7.5°C", 7.5f, true},
        {"Wasser °C", 0, true},            // "er " holds no digits
        {"Wasser 5°C", 0, true},           // "r 5": reading stops at the letter
        {"Glykol 6 0°C 20°C", 60, true},   // first occurrence; blanks are skipped
        {"Wasser", 0, false},
        {"Wasser 60 °c", 0, false},        // exact and case-sensitive
        {"60°C Wasser", 60, true},         // fewer than three characters before it
        {"5°C", 5, true},
        {"°C", 0, true},
        {"Öl 80°C", 80, true},
        {"Wärmeträgeröl°C", 0, true},      // characters, not bytes: "röl"
    };
    for (const auto& c : cases) {
        bool found = !c.found;
        EXPECT_EQ(calc::PropertyTemperature(c.name, found), c.t) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
}

// A slot that passes every check: the reference heat exchanger after its calculation.
HeatExchanger Plausible() {
    HeatExchanger hx;
    hx.Status = kTrue;
    hx.Aetot = 2, hx.Dia = 21.6f, hx.De = 26.9f, hx.Lam = 50, hx.Rho1 = 983.2f, hx.Rho2 = 992.2f;
    hx.T11 = 70, hx.T12 = 60, hx.T21 = 40, hx.T22 = 45, hx.Dtm = 22.4f;
    hx.Qm1 = 0.68f, hx.Fh2 = 0.8f, hx.Phi1 = 28590, hx.Phi2 = 28710;
    hx.Tf1 = 60, hx.Tf2 = 40, hx.Tw2 = 40;
    hx.Fluid1 = 0, hx.Fluid2 = 1;
    return hx;
}

struct CheckCase {
    const char* name;
    std::function<void(HeatExchanger&)> change;
    const char* errors;
    const char* hints;
};

TEST(PlausibilityChecks, EachCheckAndItsBorder) {
    const CheckCase cases[] = {
        {"plausible", [](HeatExchanger&) {}, "", ""},
        {"Dia exactly 0.72 De", [](HeatExchanger& h) { h.De = 25, h.Dia = 18; }, "", ""},
        {"Dia below 0.72 De", [](HeatExchanger& h) { h.De = 25, h.Dia = 17.9f; }, " Di <-> De ??   ", ""},
        {"Dia equal to De", [](HeatExchanger& h) { h.De = 25, h.Dia = 25; }, " Di <-> De ??   ", ""},
        {"Lam 0.16", [](HeatExchanger& h) { h.Lam = 0.16f; }, "", ""},
        {"Lam 400", [](HeatExchanger& h) { h.Lam = 400; }, "", ""},
        {"Lam 0.159", [](HeatExchanger& h) { h.Lam = 0.159f; }, " Material ??   ", ""},
        {"Lam 401", [](HeatExchanger& h) { h.Lam = 401; }, " Material ??   ", ""},
        {"no material and no fluid, side by side", [](HeatExchanger& h) { h.Lam = 0, h.Rho2 = 0; },
         " Material ??    Fluid ??   ", ""},
        {"outlet equals inlet", [](HeatExchanger& h) { h.T12 = 70; }, " Temperaturen ??   ", ""},
        {"store outlet above the heating inlet", [](HeatExchanger& h) { h.T22 = 75; }, " Temperaturen ??   ", ""},
        {"cooling the store, mirrored", [](HeatExchanger& h) { h.Dtm = -5; }, " Temperaturen ??   ", ""},
        {"crossing temperatures", [](HeatExchanger& h) { h.T11 = 60, h.T12 = 20, h.T21 = 30, h.T22 = 40, h.Dtm = 0; },
         " Temperaturen ??   ", ""},
        {"no flow of fluid 1", [](HeatExchanger& h) { h.Qm1 = 0; }, " qm,1 ??   ", ""},
        {"Fh2 0.25", [](HeatExchanger& h) { h.Fh2 = 0.25f; }, "", ""},
        {"Fh2 1.75", [](HeatExchanger& h) { h.Fh2 = 1.75f; }, "", ""},
        {"Fh2 0", [](HeatExchanger& h) { h.Fh2 = 0; }, " Fh2,cor ??   ", ""},
        {"Fh2 1.76", [](HeatExchanger& h) { h.Fh2 = 1.76f; }, " Fh2,cor ??   ", ""},
        {"no heat flows", [](HeatExchanger& h) { h.Phi1 = 0, h.Phi2 = 0; }, "", ""},
        {"5 % apart", [](HeatExchanger& h) { h.Phi1 = 10000, h.Phi2 = 10500; }, "", " Iteration ungenau   "},
        {"15 % apart", [](HeatExchanger& h) { h.Phi1 = 10000, h.Phi2 = 11500; }, " Iteration gescheitert   ", ""},
        {"15 % but only 150 W", [](HeatExchanger& h) { h.Phi1 = 1000, h.Phi2 = 1150; }, "", " Iteration ungenau   "},
        {"t1 15 below", [](HeatExchanger& h) { h.Tf1 = 75; }, "", " Tstoffwert Fluid 1 soll 75   "},
        {"t1 16 below", [](HeatExchanger& h) { h.Tf1 = 76; }, " Tstoffwert Fluid 1 zu tief   ",
         " Tstoffwert Fluid 1 soll 76   "},
        {"t1 8 below", [](HeatExchanger& h) { h.Tf1 = 68; }, "", " Tstoffwert Fluid 1 soll 68   "},
        {"t1 7 below", [](HeatExchanger& h) { h.Tf1 = 67; }, "", ""},
        {"t1 16 above", [](HeatExchanger& h) { h.Tf1 = 43.6f; }, " Tstoffwert Fluid 1 zu hoch   ",
         " Tstoffwert Fluid 1 soll 44   "},
        {"t2 8 above the film", [](HeatExchanger& h) { h.Tf2 = 32, h.Tw2 = 32; }, "", " Tstoffwert Fluid 2 soll 32   "},
        {"t2 41 above the film, negative", [](HeatExchanger& h) { h.Tf2 = -1, h.Tw2 = -1; }, " Tstoffwert Fluid 2 zu hoch   ",
         " Tstoffwert Fluid 2 soll -1   "},
    };
    Project project;
    project.fluids[0].FluidName = "Wasser  60°C";
    project.fluids[1].FluidName = "Wasser  40°C";
    for (const auto& c : cases) {
        HeatExchanger hx = Plausible();
        c.change(hx);
        CalcOutcome outcome;
        calc::RunPlausibilityChecks(hx, project, outcome);
        EXPECT_EQ(outcome.errorLine.text, c.errors) << c.name;
        EXPECT_EQ(outcome.hintLine.text, c.hints) << c.name;
        EXPECT_EQ(outcome.errorLine.color, *c.errors ? LineColor::Red : LineColor::Neutral) << c.name;
        EXPECT_EQ(outcome.hintLine.color, *c.hints ? LineColor::Orange : LineColor::Neutral) << c.name;
        EXPECT_EQ(hx.Status, *c.errors ? kFalse : kTrue) << c.name << ": only errors clear the status";
    }
}

TEST(PlausibilityChecks, PropertyTemperaturesFromTheFluidNames) {
    HeatExchanger hx = Plausible();
    hx.Tf1 = 50;
    Project project;
    const struct {
        const char* fluid1;
        const char* fluid2;
        const char* errors;
        const char* hints;
    } cases[] = {
        {"Wasser  35°C", "Wasser  40°C", "", " Tstoffwert Fluid 1 soll 50   "},
        {"Wasser  34°C", "Wasser  40°C", " Tstoffwert Fluid 1 zu tief   ", " Tstoffwert Fluid 1 soll 50   "},
        {"Wasser  42°C", "Wasser  40°C", "", " Tstoffwert Fluid 1 soll 50   "},
        {"Wasser  43°C", "Wasser  40°C", "", ""},
        {"Wasser", "Wasser  40°C", " Tstoffwert Fluid 1 zu tief   ", " Tstoffwert Fluid 1 soll 50   "},
        // Fluid 2 without a temperature takes that of fluid 1 (50 against a film of 40).
        {"Wasser  50°C", "Wasser", "", " Tstoffwert Fluid 2 soll 40   "},
        // A name that starts with its temperature is read like any other.
        {"50°C Wasser", "40°C", "", ""},
    };
    for (const auto& c : cases) {
        project.fluids[0].FluidName = c.fluid1;
        project.fluids[1].FluidName = c.fluid2;
        HeatExchanger checked = hx;
        CalcOutcome outcome;
        calc::RunPlausibilityChecks(checked, project, outcome);
        EXPECT_EQ(outcome.errorLine.text, c.errors) << c.fluid1 << " / " << c.fluid2;
        EXPECT_EQ(outcome.hintLine.text, c.hints) << c.fluid1 << " / " << c.fluid2;
    }
}

TEST(ZeroUnusableResults, OnlyHeatFlowPressureDropAndHeatingRate) {
    HeatExchanger hx = Plausible();
    hx.Phi = 1, hx.Dp = 2, hx.Dt = 3, hx.Ue = 4, hx.H1 = 5;
    calc::ZeroUnusableResults(hx);
    EXPECT_EQ(hx.Phi, 1) << "usable results stay";
    hx.Status = kFalse;
    calc::ZeroUnusableResults(hx);
    EXPECT_EQ(hx.Phi, 0);
    EXPECT_EQ(hx.Dp, 0);
    EXPECT_EQ(hx.Dt, 0);
    EXPECT_EQ(hx.Ue, 4);
    EXPECT_EQ(hx.H1, 5);
}

}  // namespace
}  // namespace kalu
