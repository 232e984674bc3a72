// Speed of the interpreter on three classic flowcharts, in executed lines per second.
#include "BenchFlowcharts.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/RunController.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using bench::Build;
using bench::CountingHost;

void RunFlowchart(benchmark::State& state, const Flowchart& chart) {
    Options options;
    options.HighlightBlocks = false;
    int64_t lines = 0;
    for (auto _ : state) {
        CountingHost host;
        RunController controller(chart, options, host, host);
        controller.StartRun();
        if (host.Failed) {
            state.SkipWithError("the flowchart failed");
            return;
        }
        lines += (host.StepRedraws - 1) / 2; // the loop's end adds one redraw of its own
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void SumLoop(benchmark::State& state) {
    static const Flowchart chart = Build({
        {bkStart, " ", 2},
        {bkProcess, "s=0|i=1", 3},
        {bkDecision, "i<=1000000", 4, 5},
        {bkProcess, "s=s+i|i=i+1", 3},
        {bkEnd, " "},
    });
    RunFlowchart(state, chart);
}

void BubbleSort(benchmark::State& state) {
    static const Flowchart chart = bench::BubbleSort2000();
    RunFlowchart(state, chart);
}

void MatrixProduct(benchmark::State& state) {
    static const Flowchart chart = Build({
        {bkStart, " ", 2},
        {bkProcess, "dim a[30,30]|dim b[30,30]|dim c[30,30]|i=1", 3},
        {bkDecision, "i<=30", 4, 8},
        {bkProcess, "j=1", 5},
        {bkDecision, "j<=30", 6, 7},
        {bkProcess, "a[i,j]=i+j|b[i,j]=i-j|j=j+1", 5},
        {bkProcess, "i=i+1", 3},
        {bkProcess, "i=1", 9},
        {bkDecision, "i<=30", 10, 17},
        {bkProcess, "j=1", 11},
        {bkDecision, "j<=30", 12, 16},
        {bkProcess, "s=0|k=1", 13},
        {bkDecision, "k<=30", 14, 15},
        {bkProcess, "s=s+a[i,k]*b[k,j]|k=k+1", 13},
        {bkProcess, "c[i,j]=s|j=j+1", 11},
        {bkProcess, "i=i+1", 9},
        {bkEnd, " "},
    });
    RunFlowchart(state, chart);
}

} // namespace

BENCHMARK(SumLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BubbleSort)->Unit(benchmark::kMillisecond);
BENCHMARK(MatrixProduct)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
