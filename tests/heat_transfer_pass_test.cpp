// One heat-transfer pass: the correlations inside and outside the tube, the wall temperatures
// and the sign limit of the heat flow into the store.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/heat_transfer_pass.h"
#include "calc_fixture.h"
#include "calc/geometry_and_properties.h"

namespace kalu {
namespace {

using calc::InsideNusselt;

struct NusseltCase {
    const char* name;
    Single re, pr1;
    double expected, tolerance;
};

TEST(InsideNusselt, LaminarAndTurbulentForms) {
    // Dia = 20 mm and L = 20 m give d/L = 0.001.
    const NusseltCase cases[] = {
        {"no flow: (3.66^3)^0.3333, not 3.66", 0, 3, 3.6595, 0.00005},
        {"turbulent, Pr1 above 1.5", 10000, 3, 51.53, 0.005},
        {"turbulent, Pr1 below 1.5", 10000, 1, 32.09, 0.005},
        {"laminar with entrance term", 2000, 3, 4.199, 0.0005},
        {"Re 2320 is still laminar", 2320, 3, 4.2734, 0.0005},
        {"Pr1 exactly 1.5 takes the 0.012 form", 10000, 1.5f,
         0.012 * (std::pow(10000, 0.87) - 280) * std::pow(1.5, 0.4) * (1 + std::pow(0.001, 0.6667)), 0.0005},
    };
    for (const auto& c : cases) EXPECT_NEAR(InsideNusselt(c.re, c.pr1, 20, 20), c.expected, c.tolerance) << c.name;
    EXPECT_EQ(InsideNusselt(10000, 3, 20, 0), 0) << "no tube length";
}

TEST(OutsideConvection, PrandtlFunctionAndNusselt) {
    const Single f = calc::OutsidePrandtlFunction(7);
    EXPECT_NEAR(f, 0.6809, 0.00005);
    EXPECT_NEAR(calc::OutsideNusselt(1e6f, f), 19.20, 0.005);
    EXPECT_EQ(calc::OutsideNusselt(0, f), 0.565504f) << "0.752²";
}

// The reference slot after its first steps, ready for a pass at the mean temperatures of the
// first outer pass.
HeatExchanger ReadyForPass() {
    Project project = test::ReferenceProject(0);
    HeatExchanger hx = project.slots[1];
    calc::ComputeGeometry(hx);
    calc::CopyTableValues(hx, project);
    calc::ComputePrandtlNumbers(hx);
    calc::SetStartValues(hx);
    hx.Dtm = 22.4071f, hx.Tf1 = 64.9071f, hx.Tf2 = 42.5f;
    hx.Vv = 1.8967f;
    return hx;
}

TEST(HeatTransferPass, ReferenceValuesNearBalance) {
    HeatExchanger hx = ReadyForPass();
    ASSERT_TRUE(calc::HeatTransferPass(hx));
    EXPECT_NEAR(hx.Re, 86260, 10);
    EXPECT_NEAR(hx.Nu1, 364.1, 0.1);
    EXPECT_NEAR(hx.H1, 11030, 5);
    EXPECT_NEAR(hx.Qm1, 0.6834, 0.0002);
    EXPECT_NEAR(hx.Lc2, 0.04225, 0.000005);
    EXPECT_NEAR(hx.Nu2, 60.22, 0.02);
    EXPECT_NEAR(hx.H2, 719.5, 0.3);
    EXPECT_GT(hx.Tw1, hx.Tw2);
    EXPECT_GT(hx.Tw2, hx.Tf2);
}

TEST(HeatTransferPass, FreeConvectionWithoutTemperatureDifference) {
    HeatExchanger hx = ReadyForPass();
    hx.Lam = 0;  // no wall conduction: Tw2 = 0
    hx.Tf2 = 0;  // so the wall has the store's temperature
    ASSERT_TRUE(calc::HeatTransferPass(hx));
    EXPECT_EQ(hx.Ra, 0);
    EXPECT_EQ(hx.Nu2, 0.565504f);
    EXPECT_GT(hx.H2, 0);
    EXPECT_EQ(hx.Phi2, 0);
}

TEST(HeatTransferPass, Fh2ScalesTheOutsideCoefficient) {
    HeatExchanger hx = ReadyForPass();
    ASSERT_TRUE(calc::HeatTransferPass(hx));
    const Single h2 = hx.H2;
    hx.Fh2 = 1.6f;
    calc::HeatTransferPass(hx);
    EXPECT_NEAR(hx.H2, 2 * h2, 0.01);
    hx.Fh2 = 0;
    calc::HeatTransferPass(hx);
    EXPECT_EQ(hx.H2, 0);
}

TEST(HeatTransferPass, HeatFlowIntoTheStoreNeverAgainstTheDirection) {
    // The wall above the store but the exchanger said to cool it, and the reverse.
    HeatExchanger hx = ReadyForPass();
    hx.Dtm = -5;
    calc::HeatTransferPass(hx);
    EXPECT_EQ(hx.Phi2, 0);

    hx = ReadyForPass();
    hx.Tf2 = 90;  // wall below the store while heating
    calc::HeatTransferPass(hx);
    EXPECT_EQ(hx.Phi2, 0);

    hx = ReadyForPass();
    hx.Dtm = 0;
    hx.Tf2 = 90;
    calc::HeatTransferPass(hx);
    EXPECT_LT(hx.Phi2, 0) << "no limit without a direction";
}

TEST(HeatTransferPass, NoViscosityEndsThePassAfterRe) {
    HeatExchanger hx = ReadyForPass();
    calc::HeatTransferPass(hx);
    HeatExchanger before = hx;
    hx.Eta1 = 0;
    EXPECT_FALSE(calc::HeatTransferPass(hx));
    EXPECT_EQ(hx.Re, 0);
    before.Re = 0;
    before.Eta1 = 0;
    EXPECT_EQ(hx, before) << "no other field is written";
}

}  // namespace
}  // namespace kalu
