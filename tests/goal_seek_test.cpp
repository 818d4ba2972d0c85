// The balance solution against the balance iteration, the continuous output of the reference
// coil, and goal seeks that must round-trip through the calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/balance_solution.h"
#include "calc/calc_messages.h"
#include "calc/continuous_output.h"
#include "calc/goal_seek.h"
#include "calc/heat_up.h"
#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "model/join_path.h"
#include "model/number_format.h"
#include "model/project_file.h"
#include "test_support.h"

namespace kalu {
namespace {

using calc::SeekInput;
using calc::SeekResult;

// Where the iteration converges, the balance solution agrees within its 2 % outer test: the
// reference case with both mass flows given, 14876 W against the iteration's 14925 W.
TEST(BalanceSolution, AgreesWithTheIterationWhereItConverges) {
    Project project = test::ReferenceProject(1);
    HeatExchanger coil = calc::PreparedForPasses(project.slots[1], project, project.slots[1].Qm1);
    const calc::BalancePoint point = calc::SolveFlowingBalance(coil);
    Ncalc(project, 1);
    EXPECT_NEAR(point.phi, 14876, 2);
    EXPECT_NEAR(project.slots[1].Phi, 14925, 1);
    EXPECT_NEAR(point.phi, project.slots[1].Phi, 0.02 * project.slots[1].Phi);
    // The balance holds on both sides.
    EXPECT_NEAR(point.t22 - 40, point.phi / (0.3 * 4179), 0.01);
}

// 80 °C heating water, drinking water from 10 to 45 °C through the store, on the reference coil
// with its 0.2 kg/s: the answer leaves the store at 45 °C, with both fluids' balances.
TEST(ContinuousOutput, ReferenceCoil) {
    const Project project = test::ReferenceProject(1);
    const calc::ContinuousOutput output = calc::ContinuousOutputOf(project.slots[1], project);
    ASSERT_FALSE(output.error) << *output.error;
    EXPECT_NEAR(output.qm1, 0.2, 1e-6);
    const double cp2 = 4179, rho2 = 992.2f;
    EXPECT_NEAR(output.kW * 1000, output.qm2 * cp2 * (45 - 10), 0.002 * output.kW * 1000);
    EXPECT_NEAR(output.kW * 1000, 0.2 * 4184 * (80 - output.t12), 0.002 * output.kW * 1000);
    EXPECT_NEAR(output.litresPerHour, output.qm2 / rho2 * 3.6e6, 1e-6 * output.litresPerHour);
    EXPECT_GT(output.kW, 30);
    EXPECT_LT(output.kW, 45);

    // The balance iteration cannot answer it: its T12 steps do not reach that far.
    Project flows = project;
    HeatExchanger& hx = flows.slots[1];
    hx.T11 = 80, hx.T21 = 10, hx.Qm2 = static_cast<Single>(output.qm2);
    const CalcOutcome outcome = Ncalc(flows, 1);
    EXPECT_NE(outcome.errorLine.text.find(calc::message::kIterationFailed), std::string::npos);
}

TEST(ContinuousOutput, SlotThatCannotBeCalculated) {
    Project project = test::ReferenceProject(1);
    project.slots[1].Dia = 30;
    const calc::ContinuousOutput output = calc::ContinuousOutputOf(project.slots[1], project);
    ASSERT_TRUE(output.error);
    EXPECT_EQ(*output.error, Args(calc::message::kHeatUpNotCalculableText, {"Di <-> De ??"}));
}

Project Example() {
    Project project;
    project.file.OpenPath = JoinPath(test::ExecutableDirectory(), "Beispiel.dr");
    EXPECT_FALSE(ReadProject(project));
    return project;
}

Int16 RowNamed(const Project& project, const std::string& name) {
    for (Int16 row = 0; row <= kMaxFluidRow; ++row)
        if (project.fluids[static_cast<std::size_t>(row)].FluidName == name) return row;
    ADD_FAILURE() << name;
    return 0;
}

// The 80/10/45 state is judged as a design is: a slot designed with 60 °C rows for its store
// (the example's slot 4) gets no figure but the row to choose, never one from the wrong rows;
// with the rows it names, the figure holds both balances and the litres are of that row.
TEST(ContinuousOutput, RowsThatDoNotSuitThePresetAreRefusedNamingTheRow) {
    Project project = Example();
    HeatExchanger& hx = project.slots[4];
    ASSERT_EQ(project.fluids[static_cast<std::size_t>(hx.Fluid2)].FluidName, "Wasser  60°C");
    const calc::ContinuousOutput refused = calc::ContinuousOutputOf(hx, project);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(*refused.error, std::string(calc::message::kFluid2TooHigh) + ": für die Dauerleistung Fluid 2 \"Wasser  40°C\" wählen");
    EXPECT_EQ(refused.kW, 0);

    // The same coil and flow designed at the preset, with the rows the refusal names.
    hx.T11 = 80, hx.T21 = 10;
    hx.Fluid2 = RowNamed(project, "Wasser  40°C");
    hx.Fluid1 = RowNamed(project, "Wasser  70°C");
    const calc::ContinuousOutput output = calc::ContinuousOutputOf(hx, project);
    ASSERT_FALSE(output.error) << *output.error;
    EXPECT_EQ(output.hint, "");
    const FluidEntry& drinking = project.fluids[static_cast<std::size_t>(hx.Fluid2)];
    const FluidEntry& heating = project.fluids[static_cast<std::size_t>(hx.Fluid1)];
    EXPECT_NEAR(output.kW * 1000, output.qm2 * drinking.FluidCp * 35, 0.002 * output.kW * 1000);
    EXPECT_NEAR(output.kW * 1000, output.qm1 * heating.FluidCp * (80 - output.t12), 0.002 * output.kW * 1000);
    EXPECT_NEAR(output.litresPerHour, output.qm2 / drinking.FluidRho * 3.6e6, 1e-6 * output.litresPerHour);
    EXPECT_LT(output.kW, 21) << "the 60 °C row gave 22.07 kW";
}

// Each fluid by what it is, from the slot's rows: the example's slot 3 heats with propylene
// glycol.
TEST(ContinuousOutput, PresetNamesTheFluidsUsed) {
    const Project project = Example();
    EXPECT_EQ(calc::PresetText(calc::ContinuousOutputOf(project.slots[3], project)),
              "Propylenglykol 40% 80 °C, Trinkwasser 10 -> 45 °C");
    EXPECT_EQ(calc::PresetText(calc::ContinuousOutputOf(project.slots[1], project)),
              "Heizwasser 80 °C, Trinkwasser 10 -> 45 °C");
}

struct SeekCase {
    const char* name;
    Int16 calc;
    SeekResult result;
    SeekInput input;
    double target;
};

double ResultOf(const HeatExchanger& hx, const Project& project, SeekResult result) {
    switch (result) {
        case SeekResult::Phi: return hx.Phi;
        case SeekResult::T12: return hx.T12;
        case SeekResult::T22: return hx.T22;
        case SeekResult::Dp: return hx.Dp;
        case SeekResult::HeatUpMinutes: return calc::HeatUpOf(hx, project, 10, 60).minutes;
    }
    return 0;
}

Project TypedReference(Int16 calc) {
    Project project = test::ReferenceProject(calc);
    HeatExchanger& hx = project.slots[1];
    hx.Qm1h = hx.Qm1 * 3600, hx.Qm2h = hx.Qm2 * 3600;
    return project;
}

class GoalSeekRoundTrip : public testing::TestWithParam<SeekCase> {};

// The value found, put into the slot as the design window does, gives the target within the
// reported accuracy, and exactly the result the seek reported.
TEST_P(GoalSeekRoundTrip, FoundValueGivesTheTarget) {
    const SeekCase& c = GetParam();
    Project project = TypedReference(c.calc);
    const calc::SeekRequest request{c.result, c.target, c.input, 10, 60};
    const calc::SeekAnswer answer = calc::GoalSeek(project.slots[1], project, request);
    ASSERT_TRUE(answer.found) << answer.reason;
    EXPECT_EQ(answer.reason, calc::message::kSeekFound);
    EXPECT_LE(answer.evaluations, 60);

    // A value the design window shows as it keeps it: whole kg/h, else seven digits.
    if (c.input == SeekInput::Qm1h || c.input == SeekInput::Qm2h) {
        EXPECT_EQ(answer.value, std::round(answer.value));
    } else {
        EXPECT_EQ(PlainText(static_cast<Single>(answer.value), ','), PlainTextDouble(answer.value, ',')) << answer.value;
    }
    calc::SetInput(project.slots[1], c.input, answer.value);
    const HeatExchanger input = project.slots[1];
    Ncalc(project, 1);
    ASSERT_EQ(project.slots[1].Status, kTrue);
    const double reached = ResultOf(c.result == SeekResult::HeatUpMinutes ? input : project.slots[1], project, c.result);
    EXPECT_EQ(reached, answer.achieved);
    EXPECT_NEAR(reached, c.target, answer.accuracy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoalSeekRoundTrip,
    testing::Values(SeekCase{"TemperaturesGiven_Phi_Aetot", 0, SeekResult::Phi, SeekInput::Aetot, 20000},
                    SeekCase{"TemperaturesGiven_Dp_Aetot", 0, SeekResult::Dp, SeekInput::Aetot, 500},
                    SeekCase{"TemperaturesGiven_Phi_T11", 0, SeekResult::Phi, SeekInput::T11, 35000},
                    SeekCase{"TemperaturesGiven_HeatUp_Aetot", 0, SeekResult::HeatUpMinutes, SeekInput::Aetot, 100},
                    SeekCase{"FlowsGiven_Phi_Aetot", 1, SeekResult::Phi, SeekInput::Aetot, 20000},
                    SeekCase{"FlowsGiven_T12_Qm1h", 1, SeekResult::T12, SeekInput::Qm1h, 55},
                    SeekCase{"FlowsGiven_T22_Qm2h", 1, SeekResult::T22, SeekInput::Qm2h, 50},
                    SeekCase{"FlowsGiven_Phi_T11", 1, SeekResult::Phi, SeekInput::T11, 16500},
                    SeekCase{"FlowsGiven_Phi_Qm1h", 1, SeekResult::Phi, SeekInput::Qm1h, 14000},
                    SeekCase{"FlowsGiven_HeatUp_Aetot", 1, SeekResult::HeatUpMinutes, SeekInput::Aetot, 180}),
    [](const testing::TestParamInfo<SeekCase>& info) { return std::string(info.param.name); });

std::string Starting(const std::string& text, std::size_t length) { return text.substr(0, length); }

// The root may lie between two whole kg/h that both miss the target: the seek says so and finds
// nothing to take, and reports the nearer of the two, as the design window would show it.
TEST(GoalSeek, ARootBetweenTwoShownValuesIsNoAnswer) {
    const Project project = TypedReference(1);
    const calc::SeekAnswer answer =
        calc::GoalSeek(project.slots[1], project, {SeekResult::Dp, 500, SeekInput::Qm1h, 10, 60});
    EXPECT_FALSE(answer.found);
    EXPECT_EQ(answer.reason, calc::message::kSeekNotShowable);
    EXPECT_EQ(answer.value, std::round(answer.value));
    HeatExchanger shown = project.slots[1];
    calc::SetInput(shown, SeekInput::Qm1h, answer.value);
    ASSERT_FALSE(CalculateHeatExchanger(shown, project).fault);
    EXPECT_EQ(shown.Dp, answer.achieved);
    EXPECT_GT(std::fabs(answer.achieved - 500), answer.accuracy);
}

TEST(GoalSeek, SaysWhyItFindsNothing) {
    const Project temperatures = TypedReference(0), flows = TypedReference(1);
    auto seek = [](const Project& project, SeekResult result, SeekInput input, double target) {
        return calc::GoalSeek(project.slots[1], project, {result, target, input, 10, 60});
    };
    using calc::message::kSeekNoSolution;
    // Flows are results when the outlet temperatures are given, and those temperatures inputs.
    EXPECT_EQ(seek(temperatures, SeekResult::Phi, SeekInput::Qm1h, 20000).reason, calc::message::kSeekInputUnused);
    EXPECT_EQ(seek(temperatures, SeekResult::T12, SeekInput::Aetot, 55).reason, calc::message::kSeekResultIsInput);

    // Far beyond what the coil can do: no solution in the range searched, and where it failed.
    const calc::SeekAnswer far = seek(flows, SeekResult::Phi, SeekInput::Aetot, 1e9);
    EXPECT_FALSE(far.found);
    EXPECT_EQ(Starting(far.reason, std::string(kSeekNoSolution).size()), kSeekNoSolution) << far.reason;
    EXPECT_NE(far.reason.find(Args(calc::message::kSeekFailsText, {"64", "Temperaturen ??"})), std::string::npos) << far.reason;
    // The closest value tried is reported with its result.
    EXPECT_GT(far.achieved, 14925);

    // A slot that cannot be calculated as it stands: said once, whatever is sought.
    Project broken = flows;
    broken.slots[1].Dia = 30;
    for (const SeekResult result : {SeekResult::Phi, SeekResult::HeatUpMinutes})
        EXPECT_EQ(seek(broken, result, SeekInput::Aetot, 20000).reason,
                  Args(calc::message::kSeekStartFailsText, {"Di <-> De ??"}));
}

// A heat-up the store cannot make is named as such, not as a slot that cannot be calculated.
TEST(GoalSeek, HeatUpRangeTheStoreCannotReach) {
    const Project flows = TypedReference(1);
    const struct {
        double from, to;
        std::string why;
    } cases[] = {{10, 75, calc::message::kHeatUpEndNotBetween},
                 {10, 69.95, calc::message::kHeatUpEndTooClose},
                 {-5, 60, "Starttemperatur liegt unter der Grenze von Fluid 2: 0 °C (Wasser gefriert)"}};
    for (const auto& c : cases) {
        const calc::SeekAnswer answer =
            calc::GoalSeek(flows.slots[1], flows, {SeekResult::HeatUpMinutes, 60, SeekInput::Aetot, c.from, c.to});
        EXPECT_FALSE(answer.found);
        EXPECT_EQ(answer.reason, Args(calc::message::kSeekHeatUpUnreachableText, {c.why}));
    }
}

// "Wärmeübertrager nicht berechenbar" stands once in every answer about a slot without result.
TEST(NotCalculable, SaidOnce) {
    Project project = TypedReference(1);
    project.slots[1].Dia = 30;
    const HeatExchanger& hx = project.slots[1];
    auto count = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find("nicht berechenbar"); at != std::string::npos; at = text.find("nicht berechenbar", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(*calc::HeatUpOf(hx, project, 10, 60).error), 1u);
    EXPECT_EQ(count(*calc::ContinuousOutputOf(hx, project).error), 1u);
    for (const SeekResult result : {SeekResult::Phi, SeekResult::HeatUpMinutes, SeekResult::T12})
        EXPECT_EQ(count(calc::GoalSeek(hx, project, {result, 100, SeekInput::Aetot, 10, 60}).reason), 1u);
}

}  // namespace
}  // namespace kalu
