// The design report of a project with 50 heat exchangers, heat-up charts included, set against one
// calculation per slot: the report as data (each slot calculated as the design window does, its
// heat-up and continuous output) and the whole PDF. The goal: the PDF in under 1 s of CPU time;
// the counters show the CPU seconds and the ratio to 50 calculations.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <ctime>
#include <functional>

#include "calc/ncalc.h"
#include "calc_fixture.h"
#include "report/design_report.h"
#include "report_pdf/report_pdf.h"

namespace {

using kalu::HeatExchanger;
using kalu::Project;

// 50 slots of the reference heat exchanger, the store volumes and surfaces varied.
Project FiftySlots() {
    Project project = kalu::test::ReferenceProject(0);
    project.ProjectName = "Fuenfzig";
    const HeatExchanger reference = project.slots[1];
    for (kalu::Int16 n = 1; n <= kalu::kMaxSlot; ++n) {
        HeatExchanger& slot = project.slots[static_cast<std::size_t>(n)];
        slot = reference;
        slot.Tsbez = "WT " + std::to_string(n);
        slot.Aetot = reference.Aetot * (0.5f + static_cast<float>(n) / 50);
        slot.Vtot = 0.2f + static_cast<float>(n) / 25;
    }
    return project;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// CPU seconds per call of `work`, and the ratio to calculating each of the 50 slots once.
void AgainstFiftyCalculations(benchmark::State& state, const Project& project, const std::function<void()>& work) {
    HeatExchanger warm = project.slots[1];
    kalu::CalculateHeatExchanger(warm, project);
    const double calcStart = CpuSeconds();
    int calculations = 0;
    while (CpuSeconds() - calcStart < 0.1) {
        for (kalu::Int16 n = 1; n <= kalu::kMaxSlot; ++n) {
            HeatExchanger hx = project.slots[static_cast<std::size_t>(n)];
            benchmark::DoNotOptimize(kalu::CalculateHeatExchanger(hx, project));
        }
        ++calculations;
    }
    const double fifty = (CpuSeconds() - calcStart) / calculations;
    const double start = CpuSeconds();
    std::int64_t runs = 0;
    for (auto _ : state) {
        work();
        ++runs;
    }
    const double seconds = (CpuSeconds() - start) / static_cast<double>(runs);
    state.counters["cpu_s"] = seconds;
    state.counters["fifty_calcs_ms"] = fifty * 1e3;
    state.counters["ratio"] = seconds / fifty;
    state.counters["goal_cpu_s"] = 1.0;
    state.counters["goal_met"] = seconds < 1.0 ? 1 : 0;
}

void BM_ReportData(benchmark::State& state) {
    const Project project = FiftySlots();
    AgainstFiftyCalculations(state, project, [&] { benchmark::DoNotOptimize(kalu::report::DesignReport(project, {})); });
}
BENCHMARK(BM_ReportData)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state) {
    const Project project = FiftySlots();
    AgainstFiftyCalculations(state, project, [&] {
        benchmark::DoNotOptimize(kalu::report::ReportPdfBytes(kalu::report::DesignReport(project, {})));
    });
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // One application for every run, as in the program; the PDF needs one for its fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
