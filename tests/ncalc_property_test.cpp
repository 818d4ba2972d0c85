// Ncalc over the whole input space: tens of thousands of generated slots, from plausible heat
// exchangers to zeros, negatives, huge and tiny numbers and rows outside the tables. Whatever
// the inputs, the calculation ends normally, leaves no NaN or infinity in a field, sets the
// status to -1 or 0, and reports a fault only through its outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/slot_fields.h"

namespace kalu {
namespace {

class SlotGenerator {
public:
    explicit SlotGenerator(unsigned seed) : random_(seed) {}

    // A value of one of the kinds that typed boxes and project files can hold.
    Single Value(Single typicalLow, Single typicalHigh) {
        switch (Pick(10)) {
            case 0: return 0;
            case 1: return -Uniform(0, typicalHigh);
            case 2: return Pick(2) ? std::numeric_limits<Single>::max() : -std::numeric_limits<Single>::max();
            case 3: return static_cast<Single>(std::pow(10.0, Uniform(-40, 38))) * (Pick(2) ? 1.0f : -1.0f);
            case 4: return std::numeric_limits<Single>::denorm_min();
            default: return Uniform(typicalLow, typicalHigh);
        }
    }
    Int16 Row(Int16 rows) {
        switch (Pick(8)) {
            case 0: return static_cast<Int16>(-1 - Pick(5));
            case 1: return static_cast<Int16>(rows + Pick(3));
            case 2: return std::numeric_limits<Int16>::max();
            default: return static_cast<Int16>(Pick(static_cast<unsigned>(rows)));
        }
    }
    Int16 Small(Int16 typicalHigh) {
        switch (Pick(6)) {
            case 0: return 0;
            case 1: return static_cast<Int16>(-1 - Pick(100));
            case 2: return Pick(2) ? std::numeric_limits<Int16>::max() : std::numeric_limits<Int16>::min();
            default: return static_cast<Int16>(1 + Pick(static_cast<unsigned>(typicalHigh)));
        }
    }

    void Fill(HeatExchanger& s) {
        s.Aetot = Value(0.1f, 10);
        s.Dia = Value(8, 50);
        // Mostly a wall of plausible thickness, so the calculation gets past its first checks.
        constexpr double kLargest = std::numeric_limits<Single>::max();
        s.De = Pick(3) ? static_cast<Single>(std::clamp(double{s.Dia} * Uniform(1.0, 1.4), -kLargest, kLargest))
                       : Value(10, 60);
        s.Par = Small(10);
        s.Calc = Pick(5) == 0 ? Small(3) : static_cast<Int16>(Pick(2));
        s.Fluid1 = Row(kMaxFluidRow + 1);
        s.Fluid2 = Row(kMaxFluidRow + 1);
        s.Material = Row(kMaxMaterialRow + 1);
        s.T11 = Value(-20, 120), s.T12 = Value(-20, 120), s.T21 = Value(-20, 120), s.T22 = Value(-20, 120);
        s.Fh2 = Value(0.2f, 2);
        s.Qm1 = Value(0, 2), s.Qm2 = Value(0, 2);
        s.Qm1h = Value(0, 7200), s.Qm2h = Value(0, 7200);
        s.Vtot = Value(0.05f, 5);
    }

    // A heat exchanger as engineers enter it, on the reference tables: heating, with either
    // calculation type, over wide but sensible ranges.
    void FillPlausible(HeatExchanger& s) {
        s.Aetot = Uniform(0.2, 12);
        s.Dia = Uniform(8, 50);
        s.De = s.Dia * Uniform(1.05, 1.38);
        s.Par = static_cast<Int16>(1 + Pick(6));
        s.Calc = static_cast<Int16>(Pick(2));
        s.Fluid1 = 0, s.Fluid2 = 1, s.Material = 0;
        s.T21 = Uniform(25, 45);
        s.T11 = s.T21 + Uniform(10, 45);
        s.T12 = s.T11 - Uniform(2, 15);
        s.T22 = s.T21 + Uniform(0.5, 0.8 * (s.T12 - s.T21));
        s.Fh2 = Uniform(0.5, 1.5);
        s.Qm1h = Uniform(50, 4000), s.Qm1 = s.Qm1h / 3600;
        s.Qm2h = Uniform(50, 6000), s.Qm2 = s.Qm2h / 3600;
        s.Vtot = Uniform(0.1, 3);
    }

    void FillTables(Project& project) {
        for (FluidEntry& row : project.fluids) {
            if (Pick(3) == 0) continue;  // many empty rows
            row.FluidName = Pick(4) ? "Fluid " + std::to_string(Pick(200) - 50) + "°C" : "°C";
            row.FluidRho = Value(700, 1100), row.FluidCp = Value(1500, 4300), row.FluidBeta = Value(1e-5f, 1e-3f);
            row.FluidLambda = Value(0.1f, 0.7f), row.FluidEta = Value(2e-4f, 5e-2f);
        }
        for (MaterialEntry& row : project.materials) {
            if (Pick(3) == 0) continue;
            row.MaterialName = "Material";
            row.MaterialLam = Value(0.1f, 400), row.MaterialK = Value(0, 0.5f);
        }
    }

private:
    unsigned Pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }
    Single Uniform(double low, double high) {
        return static_cast<Single>(std::uniform_real_distribution<double>(low, high)(random_));
    }

    std::mt19937 random_;
};

void ExpectSound(const HeatExchanger& s, const CalcOutcome& outcome, int run) {
    for (const auto& field : kSingleFields)
        ASSERT_TRUE(std::isfinite(s.*field.member)) << field.name << " in run " << run;
    ASSERT_TRUE(s.Status == kTrue || s.Status == kFalse) << "run " << run;
    if (outcome.fault) {
        ASSERT_FALSE(outcome.fault->empty()) << "run " << run;
        ASSERT_EQ(s.Status, kFalse) << "run " << run;
    }
    if (s.Status == kFalse) {
        ASSERT_EQ(s.Phi, 0.0f) << "run " << run;
        ASSERT_EQ(s.Dp, 0.0f) << "run " << run;
        ASSERT_EQ(s.Dt, 0.0f) << "run " << run;
    }
}

TEST(NcalcProperties, AnyInputEndsInASoundSlot) {
    constexpr int kRuns = 30000;
    SlotGenerator generate(20261213);
    Project wild = test::ReferenceProject(0);
    Project plausible = test::ReferenceProject(0);
    int faults = 0, complete = 0;
    for (int run = 0; run < kRuns; ++run) {
        const bool sensible = run % 3 == 0;
        Project& project = sensible ? plausible : wild;
        if (run % 500 == 1) generate.FillTables(wild);
        const Int16 slot = static_cast<Int16>(1 + run % kMaxSlot);
        HeatExchanger& hx = project.slots[static_cast<std::size_t>(slot)];
        if (sensible)
            generate.FillPlausible(hx);
        else
            generate.Fill(hx);
        CalcOutcome outcome;
        ASSERT_NO_THROW(outcome = Ncalc(project, slot)) << "run " << run;
        ExpectSound(project.slots[static_cast<std::size_t>(slot)], outcome, run);
        faults += outcome.fault ? 1 : 0;
        complete += project.slots[static_cast<std::size_t>(slot)].Status == kTrue ? 1 : 0;
    }
    // The generator reaches both ends: faults and complete calculations.
    EXPECT_GT(faults, kRuns / 100);
    EXPECT_GT(complete, kRuns / 10);
}

TEST(NcalcProperties, RecalculatingAFaultedSlotStaysSound) {
    SlotGenerator generate(7);
    Project project = test::ReferenceProject(1);
    for (int run = 0; run < 2000; ++run) {
        generate.Fill(project.slots[1]);
        for (int again = 0; again < 3; ++again) ExpectSound(project.slots[1], Ncalc(project, 1), run);
    }
}

TEST(NcalcProperties, SlotsOutsideOneToFiftyTouchNothing) {
    Project project = test::ReferenceProject(0);
    const Project before = project;
    for (Int16 slot : {Int16(0), Int16(-1), Int16(51), std::numeric_limits<Int16>::max(), std::numeric_limits<Int16>::min()}) {
        const CalcOutcome outcome = Ncalc(project, slot);
        ASSERT_TRUE(outcome.fault) << slot;
        EXPECT_EQ(*outcome.fault, "Index außerhalb des gültigen Bereichs");
    }
    for (std::size_t n = 0; n <= kMaxSlot; ++n) EXPECT_EQ(project.slots[n], before.slots[n]) << n;
}

}  // namespace
}  // namespace kalu
