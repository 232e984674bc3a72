// What seeing the whole run costs: a free run with breakpoints that never stop, the history for
// going back, the counts and the trace, against the same run with none of them; and how much
// memory the history takes per million steps.
#include "BenchFlowcharts.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/RunController.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <limits>
#include <vector>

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

// A controller that sees the run as asked, kept for every run as the window keeps one: what a run
// stored stays allocated for the next.
class SeeingController {
public:
    SeeingController(const Flowchart& chart, Seeing seeing,
                     EngineChoice engine = EngineChoice::Register)
        : Cold{{static_cast<int32_t>(chart.Count()), {}}, {4, {"", 1 << 30}}, {10, {"", 1 << 30}}},
          Controller(chart, Opts, Host, Host) {
        Opts.Engine = engine;
        if (seeing == Seeing::Nothing) {
            Controller.SetHistoryBudget(0);
            Controller.SetTraceOn(false);
        } else {
            Controller.SetBreakpoints(seeing == Seeing::Recording ? &Cold : &Conditions);
        }
        Controller.StartRun();
    }
    RunController& operator*() { return Controller; }
    RunController* operator->() { return &Controller; }
    bool Failed() const { return Host.Failed || Controller.RunActive(); }

private:
    Options Opts{.HighlightBlocks = false};
    // Never reached: on the last block, and by a count the loops never make.
    Breakpoints Cold;
    // On the loop bodies, never true: every visit evaluates the condition.
    Breakpoints Conditions{{3, {"i<0", 0}}, {4, {"i<0", 0}}, {8, {"j<0", 0}}, {10, {"j<0", 0}}};
    SilentHost Host;
    RunController Controller;
};

void Run(benchmark::State& state, const Flowchart& chart, Seeing seeing) {
    SeeingController controller(chart, seeing);
    int64_t lines = 0;
    for (auto _ : state) {
        controller->StartRun();
        if (controller.Failed()) {
            state.SkipWithError("the flowchart failed or stopped");
            return;
        }
        lines += controller->ExecutedLines();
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

// A recorded run and a plain one alternated, so that whatever else the machine does falls on
// both: the median of their speed ratios.
void Alternated(benchmark::State& state, const Flowchart& chart, EngineChoice engine) {
    SeeingController plain(chart, Seeing::Nothing, engine);
    SeeingController recorded(chart, Seeing::Recording, engine);
    const auto seconds = [](SeeingController& controller) {
        const auto start = std::chrono::steady_clock::now();
        controller->StartRun();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> ratios;
    for (auto _ : state) {
        const double plainSeconds = seconds(plain);
        ratios.push_back(plainSeconds / seconds(recorded));
        if (plain.Failed() || recorded.Failed()) {
            state.SkipWithError("the flowchart failed or stopped");
            return;
        }
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["recorded speed / plain speed"] = ratios[ratios.size() / 2];
}

void SumAlternated(benchmark::State& state, EngineChoice engine) {
    Alternated(state, SumLoop(), engine);
}
void SortAlternated(benchmark::State& state, EngineChoice engine) {
    Alternated(state, BubbleSort(), engine);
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
BENCHMARK_CAPTURE(SumAlternated, register, EngineChoice::Register)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);
BENCHMARK_CAPTURE(SumAlternated, compiled, EngineChoice::Compiled)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);
BENCHMARK_CAPTURE(SortAlternated, register, EngineChoice::Register)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(81);
BENCHMARK_CAPTURE(SortAlternated, compiled, EngineChoice::Compiled)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(81);
BENCHMARK(HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
