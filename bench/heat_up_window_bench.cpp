// The heat-up window after a typed end temperature: the recalculation, the view copied onto the
// controls and the chart painted, against one frame of 16 ms (goal_met = 1 when within it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QLineEdit>
#include <chrono>

#include "calc_fixture.h"
#include "scripted_dialogs.h"
#include "ui/common/window_registry.h"
#include "ui/heat_up/heat_up_window.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ChartRedrawAfterTyping(benchmark::State& state) {
    kalu::Project project = kalu::test::ReferenceProject(static_cast<kalu::Int16>(state.range(0)));
    project.Titel = "KALU-32";
    kalu::Session session;
    session.HeatUpWt = 1;
    kalu::test::ScriptedDialogs dialogs;  // typing asks no questions
    kalu::ui::WindowRegistry windows;
    kalu::ui::HeatUpWindow window(project, session, dialogs, windows, "/prog");
    window.show();
    QApplication::processEvents();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtTo"));
    QWidget* chart = window.chartView()->viewport();
    const QString ends[] = {QStringLiteral("60"), QStringLiteral("65")};
    int turn = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Q_EMIT box->textEdited(ends[turn++ % 2]);
        chart->repaint();
        slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["goal_met"] = slowest <= 0.016 ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_ChartRedrawAfterTyping)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
