// A warning means the result is doubtful. On coils as they are built and run, calculated with
// the bundled tables, no warning fires but the velocity and pressure-drop limits where the coil
// truly exceeds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "calc/ncalc.h"
#include "calc/design_warnings.h"
#include "calc/plausibility.h"
#include "model/project_file.h"
#include "model/startup_files.h"
#include "test_support.h"

namespace kalu {
namespace {

struct WaterRow {
    Int16 row;
    Single temperature;
};

class SensibleDesigns : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ReadPropertyTables(project, test::ExecutableDirectory()));
        for (Int16 row = 0; row <= kMaxFluidRow; ++row) {
            const std::string& name = project.fluids[static_cast<std::size_t>(row)].FluidName;
            bool found = false;
            const Single t = calc::PropertyTemperature(name, found);
            if (name.rfind("Wasser", 0) == 0 && found) water.push_back({row, t});
        }
        for (Int16 row = 0; row <= kMaxMaterialRow; ++row)
            if (project.materials[static_cast<std::size_t>(row)].MaterialName.rfind("Kupfer", 0) == 0) copper = row;
        ASSERT_GE(water.size(), 8u);
        ASSERT_GE(copper, 0);
    }

    Int16 NearestWaterRow(double t) const {
        const WaterRow* nearest = &water.front();
        for (const WaterRow& w : water)
            if (std::fabs(w.temperature - t) < std::fabs(nearest->temperature - t)) nearest = &w;
        return nearest->row;
    }

    // Calculates the coil as an engineer does: fluid rows chosen at the temperatures the
    // calculation names (mean of fluid 1, film of fluid 2) until they stay.
    CalcOutcome Calculate(HeatExchanger& hx) {
        hx.Fluid1 = NearestWaterRow(hx.T11 - 5);
        hx.Fluid2 = NearestWaterRow(hx.T21 + 5);
        CalcOutcome outcome;
        for (int round = 0; round < 5; ++round) {
            project.slots[1] = hx;
            outcome = Ncalc(project, 1);
            const HeatExchanger& done = project.slots[1];
            const Int16 fluid1 = NearestWaterRow(done.Tf1);
            const Int16 fluid2 = NearestWaterRow((double{done.Tf2} + done.Tw2) / 2);
            if (fluid1 == hx.Fluid1 && fluid2 == hx.Fluid2) break;
            hx.Fluid1 = fluid1, hx.Fluid2 = fluid2;
        }
        hx = project.slots[1];
        return outcome;
    }

    Project project;
    std::vector<WaterRow> water;
    Int16 copper = -1;
};

struct Tube {
    Single di, de;  // mm, copper after DIN EN 1057
};

TEST_F(SensibleDesigns, WarnOnlyOfVelocityAndPressureDropWhereTheyExceedTheirLimits) {
    const Tube tubes[] = {{16, 18}, {20, 22}, {19, 22}, {25, 28}};
    const Single surfaces[] = {1, 2, 3, 5};
    const Single primaries[] = {60, 70, 80};
    const Single stores[] = {10, 20, 30, 40, 50, 60};
    const Single flows[] = {300, 500, 800, 1200, 2000};  // kg/h
    int designs = 0, uncalculated = 0, fast = 0;
    for (const Tube tube : tubes)
        for (const Single aetot : surfaces)
            for (const Single t11 : primaries)
                for (const Single t21 : stores) {
                    if (t11 - t21 < 10) continue;
                    for (const Single qm1h : flows) {
                        HeatExchanger hx;
                        hx.Tsbez = "Kupferwendel";
                        hx.Calc = 1;
                        hx.Aetot = aetot, hx.Dia = tube.di, hx.De = tube.de, hx.Par = 1;
                        hx.Material = copper;
                        hx.T11 = t11, hx.T21 = t21, hx.Fh2 = 0.8f, hx.Vtot = 0.5f;
                        hx.Qm1h = qm1h, hx.Qm1 = qm1h / 3600;
                        hx.Qm2h = 2.0f * qm1h, hx.Qm2 = hx.Qm2h / 3600;
                        const CalcOutcome outcome = Calculate(hx);
                        char design[96];
                        std::snprintf(design, sizeof design, "%gx%g mm, %g m2, %g/%g °C, %g kg/h", tube.di, tube.de,
                                      aetot, t11, t21, qm1h);
                        // "qm eingeben" moves T1,out at most 32 K from its start; a coil that
                        // cools fluid 1 further does not calculate, and has no result to judge.
                        if (hx.Status != kTrue) {
                            ++uncalculated;
                            continue;
                        }
                        ++designs;
                        // The mean velocity in the tube, from the mass flow and the row's density.
                        const double area = std::numbers::pi / 4 * std::pow(tube.di / 1000.0, 2);
                        const double velocity = qm1h / 3600 / (project.fluids[static_cast<std::size_t>(hx.Fluid1)].FluidRho * area);
                        if (velocity > 2.05) {  // clear of the rounding of Vv
                            ++fast;
                            EXPECT_NE(std::find(outcome.warnings.begin(), outcome.warnings.end(), "v > 2 m/s"),
                                      outcome.warnings.end())
                                << design;
                        }
                        for (const std::string& warning : outcome.warnings) {
                            if (warning == "v > 2 m/s")
                                EXPECT_GT(velocity, 2.0) << design;
                            else if (warning == "dp > 100 kPa")
                                EXPECT_GT(hx.Dp, 100e3f) << design;
                            else
                                ADD_FAILURE() << design << ": " << warning << " (Re " << hx.Re << ", Pr1 " << hx.Pr1 << ")";
                        }
                    }
                }
    EXPECT_GT(designs, 1000) << uncalculated << " not calculated";
    EXPECT_GT(fast, 0);  // the table reaches the velocity limit
}

// The overview marks slots as the project file holds them. A file holds no property values, so a
// slot read from it has no Pr1 until it is calculated: its marks must be those of its calculation.
TEST(DesignWarningsOfASavedSlot, AreThoseOfItsCalculation) {
    Project project;
    const std::string bin = test::ExecutableDirectory();
    ASSERT_FALSE(ReadPropertyTables(project, bin));
    project.file.OpenPath = bin + "/Beispiel.dr";
    ASSERT_FALSE(ReadProject(project));
    int turbulent = 0;
    for (Int16 n = 1; n <= kMaxSlot; ++n) {
        const HeatExchanger read = project.slots[static_cast<std::size_t>(n)];
        if (!IsInUse(read)) continue;
        ASSERT_EQ(read.Pr1, 0) << "the file holds no Pr1";
        Project calculated = project;
        Ncalc(calculated, n);
        turbulent += calculated.slots[static_cast<std::size_t>(n)].Re > 2320;
        EXPECT_EQ(calc::DesignWarnings(read), calc::DesignWarnings(calculated.slots[static_cast<std::size_t>(n)])) << "WT " << n;
    }
    EXPECT_GE(turbulent, 3);
}

}  // namespace
}  // namespace kalu
