// The edit history of a 5,000-block flowchart: time per step and the memory the steps hold.
//   history_bench
// Counters: history_bytes is what the history holds after the run; bytes_per_step per step.

#include "editor/FlowchartDocument.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Every step picks its block from 1 to Blocks minus the step count, so each Arg below must stay
// under 5,000.
constexpr int32_t Blocks = 5000;

// Every block keeps its size: the history, not text measuring, is what is measured.
class KeepSizes : public BlockSizer {
public:
    Size SizeFor(const TBlock& block) const override { return {block.Width, block.Height}; }
};

Flowchart MakeFlowchart() {
    Flowchart chart;
    for (int32_t i = 1; i <= Blocks; ++i) {
        TBlock& b = chart.Append();
        // Odd blocks are decisions and even ones are processes; block 51 sits at Left 200, Top
        // 100, since each row holds 50 blocks.
        b.Kind = i % 2 == 0 ? bkProcess : bkDecision;
        b.Left = (i % 50) * 200;
        b.Top = (i / 50) * 100;
        b.Width = 60;
        b.Height = 40;
        // A single chain: each block leads to the one after it, and the last leads to 0.
        b.Next = i < Blocks ? i + 1 : 0;
        b.SetTextBytes("s=s+" + std::to_string(i));
    }
    return chart;
}

// steps: 1,000 steps of one kind, as a user makes them one after another.
void RunSteps(benchmark::State& state, void (*step)(FlowchartDocument&, int32_t)) {
    const KeepSizes sizes;
    const Flowchart start = MakeFlowchart();
    size_t bytes = 0;
    const auto steps = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        // Each iteration builds a fresh document from the same chart, so the history always holds
        // exactly the steps of one iteration.
        FlowchartDocument document(sizes);
        document.Load(start);
        for (int32_t k = 0; k < steps; ++k) {
            document.BeginStep("krok", {});
            // With 1,000 steps the block is 1 + (k * 37) % 4000; for k = 2 that is 75. The index
            // never passes Blocks - steps, so it stays in range even if each earlier step took one
            // block away.
            step(document, 1 + (k * 37) % (Blocks - steps));
            document.EndStep({});
        }
        // Only the last iteration's value reaches the counters below.
        bytes = document.Steps().MemoryUse();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["history_bytes"] = static_cast<double>(bytes);
    // For example, 1,000 steps holding 2,000,000 bytes report 2,000 bytes per step.
    state.counters["bytes_per_step"] = static_cast<double>(bytes) / static_cast<double>(steps);
    state.SetItemsProcessed(state.iterations() * steps);
}

void BM_MoveOneBlock(benchmark::State& state) {
    RunSteps(state, [](FlowchartDocument& d, int32_t block) {
        d.MoveTo(block, d.Chart()[block].Left + 10, d.Chart()[block].Top + 10);
    });
}

void BM_DeleteOneBlock(benchmark::State& state) {
    RunSteps(state, [](FlowchartDocument& d, int32_t block) { d.Delete(block); });
}

void BM_MoveAllBlocks(benchmark::State& state) {
    // The block argument is ignored: one step moves all 5,000 blocks right by one, so Arg(100)
    // records 500,000 moves.
    RunSteps(state, [](FlowchartDocument& d, int32_t) {
        for (int32_t i = 1; i <= d.Chart().Count(); ++i) {
            d.MoveTo(i, d.Chart()[i].Left + 1, d.Chart()[i].Top);
        }
    });
}

// The history is built once, outside the timed loop. Each iteration undoes all 1,000 steps and
// then redoes them, leaving the document as it was, hence 2,000 items per iteration.
void BM_UndoAndRedoAll(benchmark::State& state) {
    const KeepSizes sizes;
    FlowchartDocument document(sizes);
    document.Load(MakeFlowchart());
    for (int32_t k = 0; k < 1000; ++k) {
        document.BeginStep("krok", {});
        // Uses the same block choice as RunSteps with 1,000 steps.
        document.Delete(1 + (k * 37) % 4000);
        document.EndStep({});
    }
    for (auto _ : state) {
        while (document.CanUndo()) {
            document.Undo();
        }
        while (document.CanRedo()) {
            document.Redo();
        }
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}

} // namespace

BENCHMARK(BM_MoveOneBlock)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteOneBlock)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveAllBlocks)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoAndRedoAll)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
