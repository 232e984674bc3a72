// Speed of the interpreter on three classic flowcharts, in executed lines per second.
#include "BenchFlowcharts.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/RunController.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using bench::Build;
using bench::SilentHost;

// Each iteration runs the whole chart with a new host and controller. The executed lines are
// summed, and kIsRate divides the sum by the measured time to give lines per second.
void RunFlowchart(benchmark::State& state, const Flowchart& chart, EngineChoice engine) {
    Options options;
    options.HighlightBlocks = false;
    options.Engine = engine;
    int64_t lines = 0;
    for (auto _ : state) {
        SilentHost host;
        // The one silent host serves in both host roles.
        RunController controller(chart, options, host, host);
        controller.StartRun();
        // A run error is noted through ShowRunError. The benchmark then stops with an error
        // instead of reporting the speed of a run that failed.
        if (host.Failed) {
            state.SkipWithError("the flowchart failed");
            return;
        }
        lines += controller.ExecutedLines();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void SumLoop(benchmark::State& state, EngineChoice engine) {
    // Built once on first use and shared by the three engine variants, so building the chart is
    // never timed.
    static const Flowchart chart = bench::SumLoop();
    RunFlowchart(state, chart, engine);
}

void BubbleSort(benchmark::State& state, EngineChoice engine) {
    static const Flowchart chart = bench::BubbleSort2000();
    RunFlowchart(state, chart, engine);
}

void MatrixProduct(benchmark::State& state, EngineChoice engine) {
    static const Flowchart chart = bench::MatrixProduct30();
    RunFlowchart(state, chart, engine);
}

} // namespace

// Each chart is measured under all three engines, and the second argument names the variant.
BENCHMARK_CAPTURE(SumLoop, register, EngineChoice::Register)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SumLoop, compiled, EngineChoice::Compiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SumLoop, reference, EngineChoice::Reference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BubbleSort, register, EngineChoice::Register)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BubbleSort, compiled, EngineChoice::Compiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BubbleSort, reference, EngineChoice::Reference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixProduct, register, EngineChoice::Register)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixProduct, compiled, EngineChoice::Compiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixProduct, reference, EngineChoice::Reference)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
