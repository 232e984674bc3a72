// What seeing the whole run costs: a free run with breakpoints that never stop, the history for
// going back, the counts and the trace, against the same run with none of them; and how much
// memory the history takes per million steps.
#include "BenchFlowcharts.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/RunController.h"

#include <benchmark/benchmark.h>
#include <limits>

namespace {

using bench::SilentHost;

const Flowchart& SumLoop() {
    static const Flowchart chart = bench::SumLoop(200000);
    return chart;
}

const Flowchart& BubbleSort() {
    static const Flowchart chart = bench::BubbleSort(300);
    return chart;
}

enum class Seeing {
    Nothing,
    Recording,  // history, counts and trace; breakpoints on cold blocks and by count
    Everything, // and conditions evaluated at every visit of the loop bodies
};

void Run(benchmark::State& state, const Flowchart& chart, Seeing seeing) {
    Options options;
    options.HighlightBlocks = false;
    // Never reached: on the last block, and by a count the loops never make.
    const Breakpoints cold{
        {static_cast<int32_t>(chart.Count()), {}}, {4, {"", 1 << 30}}, {10, {"", 1 << 30}}};
    // On the loop bodies, never true: every visit evaluates the condition.
    const Breakpoints conditions{
        {3, {"i<0", 0}}, {4, {"i<0", 0}}, {8, {"j<0", 0}}, {10, {"j<0", 0}}};
    // One controller for every run, as the window keeps one: what a run stored stays
    // allocated for the next.
    SilentHost host;
    RunController controller(chart, options, host, host);
    if (seeing == Seeing::Nothing) {
        controller.SetHistoryBudget(0);
        controller.SetTraceOn(false);
    } else {
        controller.SetBreakpoints(seeing == Seeing::Recording ? &cold : &conditions);
    }
    controller.StartRun();
    int64_t lines = 0;
    for (auto _ : state) {
        controller.StartRun();
        if (host.Failed || controller.RunActive()) {
            state.SkipWithError("the flowchart failed or stopped");
            return;
        }
        lines += controller.ExecutedLines();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void SumPlain(benchmark::State& state) {
    Run(state, SumLoop(), Seeing::Nothing);
}
void SumRecorded(benchmark::State& state) {
    Run(state, SumLoop(), Seeing::Recording);
}
void SumConditions(benchmark::State& state) {
    Run(state, SumLoop(), Seeing::Everything);
}
void SortPlain(benchmark::State& state) {
    Run(state, BubbleSort(), Seeing::Nothing);
}
void SortRecorded(benchmark::State& state) {
    Run(state, BubbleSort(), Seeing::Recording);
}
void SortConditions(benchmark::State& state) {
    Run(state, BubbleSort(), Seeing::Everything);
}

// The whole sort kept for going back, nothing forgotten.
void HistoryMemory(benchmark::State& state) {
    Options options;
    options.HighlightBlocks = false;
    for (auto _ : state) {
        SilentHost host;
        RunController controller(BubbleSort(), options, host, host);
        controller.SetHistoryBudget(std::numeric_limits<size_t>::max());
        controller.StartRun();
        state.counters["steps"] = static_cast<double>(controller.StepsBack());
        state.counters["MiB per million steps"] =
            static_cast<double>(controller.HistoryBytes()) / (1 << 20) /
            (static_cast<double>(controller.StepsBack()) / 1e6);
    }
}

} // namespace

BENCHMARK(SumPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(SumRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(SumConditions)->Unit(benchmark::kMillisecond);
BENCHMARK(SortPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(SortRecorded)->Unit(benchmark::kMillisecond);
BENCHMARK(SortConditions)->Unit(benchmark::kMillisecond);
BENCHMARK(HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
