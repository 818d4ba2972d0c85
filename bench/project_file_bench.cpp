// Reading and writing a full project of 50 heat exchangers, and the number display.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/number_format.h"
#include "model/project.h"
#include "model/project_file.h"

namespace {

kalu::Project FullProject() {
    kalu::Project project;
    project.Titel = "KALU-32";
    for (int row = 0; row <= kalu::kMaxFluidRow; ++row)
        project.fluids[row] = {"Fluid " + std::to_string(row) + "  60°C", 983.2f, 4184, 5.2e-4f, 0.654f, 4.67e-4f};
    for (kalu::Int16 n = 1; n <= kalu::kMaxSlot; ++n) {
        auto& s = project.slots[n];
        s.Tsbez = "Wärmeübertrager " + std::to_string(n);
        s.Aetot = 2.0f + n / 7.0f, s.Dia = 21.6f, s.De = 26.9f, s.Par = 1;
        s.T11 = 70, s.T12 = 52.34f, s.T21 = 40, s.T22 = 51.79f, s.Qm1 = 0.2f, s.Qm2 = 0.3f;
        s.Phi = 14780.4f / n, s.Dp = 1234.5678f;
    }
    return project;
}

std::string BenchPath() { return (std::filesystem::temp_directory_path() / "kalu-bench.dr").string(); }

void BM_WriteProject50(benchmark::State& state) {
    const kalu::Project project = FullProject();
    const std::string path = BenchPath();
    for (auto _ : state) benchmark::DoNotOptimize(kalu::WriteProject(project, path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteProject50)->Unit(benchmark::kMicrosecond);

void BM_ReadProject50(benchmark::State& state) {
    const std::string path = BenchPath();
    if (kalu::WriteProject(FullProject(), path)) {
        state.SkipWithError("cannot write the project");
        return;
    }
    for (auto _ : state) {
        kalu::Project project;
        project.file.OpenPath = path;
        benchmark::DoNotOptimize(kalu::ReadProject(project));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadProject50)->Unit(benchmark::kMicrosecond);

void BM_FormatFixed(benchmark::State& state) {
    float value = 0.049f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalu::FormatFixed(value, 8, 3, ','));
        value = value * 1.37f + 0.11f;
        if (value > 1e9f) value = -value / 1e9f;
    }
}
BENCHMARK(BM_FormatFixed);

void BM_PlainText(benchmark::State& state) {
    float value = 0.049f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalu::PlainText(value, ','));
        value = value * 1.37f + 0.11f;
        if (value > 1e9f) value = -value / 1e9f;
    }
}
BENCHMARK(BM_PlainText);

}  // namespace

BENCHMARK_MAIN();
