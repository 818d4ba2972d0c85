// The calculation of one heat exchanger: the two reference cases and the worst case, a mass-flow
// case that runs all 1600 outer passes. The worst case is set against the cost of evaluating
// only the heat-transfer passes it needs, one per outer pass; the counters show the goal:
// ratio <= 2 and well under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "calc/balance_iteration.h"
#include "calc/geometry_and_properties.h"
#include "calc/heat_transfer_pass.h"
#include "calc/ncalc.h"
#include "calc_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using kalu::HeatExchanger;
using kalu::Project;

// A 10 m² coil with 180 kg/h at 90 °C in a store at 10 °C: T12 would have to fall further than
// 1600 steps of 0.02 K reach, and the inner test never passes.
Project AllOuterPassesCase() {
    Project project = kalu::test::ReferenceProject(1);
    HeatExchanger& hx = project.slots[1];
    hx.Aetot = 10, hx.T11 = 90, hx.T21 = 10, hx.Qm1 = 0.05f, hx.Qm2 = 1;
    return project;
}

// Runs the calculation from the same inputs every time.
void RunNcalc(benchmark::State& state, Project project, kalu::Int16 expectedOuterPasses) {
    const HeatExchanger input = project.slots[1];
    for (auto _ : state) {
        project.slots[1] = input;
        benchmark::DoNotOptimize(kalu::Ncalc(project, 1));
    }
    if (project.slots[1].Iter2 != expectedOuterPasses) state.SkipWithError("not the case it claims to be");
}

void BM_Ncalc_OutletTemperaturesGiven(benchmark::State& state) { RunNcalc(state, kalu::test::ReferenceProject(0), 1); }
void BM_Ncalc_MassFlowsGiven(benchmark::State& state) { RunNcalc(state, kalu::test::ReferenceProject(1), 734); }

// Seconds for the distinct heat-transfer passes of the worst case: one per outer pass.
double DistinctPassesSeconds(const Project& project, int repetitions) {
    Project calculated = project;
    kalu::Ncalc(calculated, 1);
    HeatExchanger hx = calculated.slots[1];
    const auto start = Clock::now();
    for (int r = 0; r < repetitions; ++r) {
        for (int pass = 0; pass < 1600; ++pass) {
            kalu::calc::HeatTransferPass(hx);
            benchmark::DoNotOptimize(hx.Phi2);
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / repetitions;
}

void BM_Ncalc_AllOuterPasses(benchmark::State& state) {
    const Project project = AllOuterPassesCase();
    Project working = project;
    const HeatExchanger input = project.slots[1];
    const double passes = DistinctPassesSeconds(project, 20);
    const auto start = Clock::now();
    std::int64_t runs = 0;
    for (auto _ : state) {
        working.slots[1] = input;
        benchmark::DoNotOptimize(kalu::Ncalc(working, 1));
        ++runs;
    }
    const double ncalc = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(runs);
    if (working.slots[1].Iter2 != 1601 || working.slots[1].Iter1 != 81) state.SkipWithError("not the worst case");
    state.counters["ncalc_us"] = ncalc * 1e6;
    state.counters["passes_us"] = passes * 1e6;
    state.counters["ratio"] = ncalc / passes;
    state.counters["goal_met"] = ncalc / passes <= 2 && ncalc < 1e-3 ? 1 : 0;
}

void BM_HeatTransferPass(benchmark::State& state) {
    Project project = kalu::test::ReferenceProject(0);
    kalu::Ncalc(project, 1);
    HeatExchanger hx = project.slots[1];
    for (auto _ : state) {
        kalu::calc::HeatTransferPass(hx);
        benchmark::DoNotOptimize(hx.Phi2);
    }
}

}  // namespace

BENCHMARK(BM_Ncalc_OutletTemperaturesGiven)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ncalc_MassFlowsGiven)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ncalc_AllOuterPasses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatTransferPass)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
