// Redraw(rmNormal) of large flowcharts: recording, and replay onto a screen-sized bitmap; and
// recording with the links routed at right angles.
//   render_bench --benchmark_filter=1000

#include "render/BlockLayout.h"
#include "render/Renderer.h"
#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Block 26 starts the second column, at Left 220 and Top 0.
constexpr int32_t RowsPerColumn = 25;
constexpr int32_t ColumnStep = 220;
constexpr int32_t RowStep = 110;

// Columns of linked blocks of every kind, each column ending in a node that leads on.
Flowchart MakeFlowchart(int32_t count) {
    // The kind is Kinds[i % 7], so block 1 is an input/output block, block 2 a decision and block
    // 7 a process.
    static constexpr int32_t Kinds[] = {bkProcess, bkInputOutput, bkDecision, bkProcess,
                                        bkNode,    bkStart,       bkEnd};
    Flowchart chart;
    for (int32_t i = 1; i <= count; ++i) {
        TBlock& b = chart.Append();
        b.Kind = Kinds[i % std::size(Kinds)];
        b.Left = ((i - 1) / RowsPerColumn) * ColumnStep;
        b.Top = ((i - 1) % RowsPerColumn) * RowStep;
        b.Width = 40;
        b.Height = 30;
        b.AltIsYes = 1;
        const std::string n = std::to_string(i);
        // Decisions get a comparison. Every other kind gets two lines joined by '\r'.
        b.SetTextBytes(b.Kind == bkDecision ? "i" + n + " < n" : "s=s+" + n + "\ri=i+1");
        b.Next = i < count ? i + 1 : 0;
        // From block 4 on, a decision's second exit leads three blocks back. Block 51 leads back
        // to 48, which sits at the bottom of the previous column, so some links cross columns.
        b.NextAlt = b.Kind == bkDecision && i > 3 ? i - 3 : 0;
    }
    return chart;
}

class RedrawFixture {
public:
    // The scale percent from the arguments goes into View.Scale unchanged.
    RedrawFixture(int32_t count, double scale, bool orthogonal = false)
        : Chart(MakeFlowchart(count)), Metrics(ScreenPixelsPerInch()),
          Replayer(ScreenPixelsPerInch()), Screen(1920, 1080, QImage::Format_RGB32) {
        View.Scale = scale;
        Opts.OrthogonalLinks = orthogonal;
        View.OriginX = 10;
        View.OriginY = 10;
        // The blocks at the sizes their texts need, as editing leaves them.
        const TextSizer sizer(Metrics);
        // Fitting happens here, before any timing, so the timed loops never resize blocks.
        for (int32_t i = 1; i <= Chart.Count(); ++i) {
            FitBlock(Chart[i], i, sizer, {});
        }
        // This runs after the fitting so that the extent is computed from the fitted sizes.
        UpdateExtent(Chart, View);
    }

    ScreenUpdate Record() {
        // The drawing is recorded into Pic, and State is kept between calls. The returned update
        // is what Replay needs.
        return Redraw(rmNormal, Chart, {View, Editor, {}, Opts, Metrics}, State, Pic);
    }
    // Draws the recorded picture onto the 1920 x 1080 bitmap.
    void Replay(ScreenUpdate update) { ShowOnBitmap(Screen, Pic, update, View, Replayer); }

private:
    Flowchart Chart;
    ViewState View;
    EditOverlay Editor;
    Options Opts;
    QtTextMetrics Metrics;
    RendererState State;
    Picture Pic;
    PictureReplayer Replayer;
    QImage Screen;
};

// Arguments: block count, scale in percent.
void ApplySizes(benchmark::internal::Benchmark* b) {
    // Six cases: 100, 1,000 and 5,000 blocks, each at 100 and 25 percent.
    for (const int count : {100, 1000, 5000}) {
        for (const int scale : {100, 25}) {
            b->Args({count, scale});
        }
    }
    b->ArgNames({"blocks", "scale"})->Unit(benchmark::kMillisecond);
}

void BM_Record(benchmark::State& state) {
    RedrawFixture fixture(static_cast<int32_t>(state.range(0)), state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Record());
    }
}
BENCHMARK(BM_Record)->Apply(ApplySizes);

void BM_Replay(benchmark::State& state) {
    RedrawFixture fixture(static_cast<int32_t>(state.range(0)), state.range(1));
    // Recorded once, outside the loop, so only the replay is timed.
    const ScreenUpdate update = fixture.Record();
    for (auto _ : state) {
        fixture.Replay(update);
    }
}
BENCHMARK(BM_Replay)->Apply(ApplySizes);

void BM_RecordAndReplay(benchmark::State& state) {
    RedrawFixture fixture(static_cast<int32_t>(state.range(0)), state.range(1));
    for (auto _ : state) {
        fixture.Replay(fixture.Record());
    }
}
BENCHMARK(BM_RecordAndReplay)->Apply(ApplySizes);

// Every link routed round the blocks, as "Połączenia pod kątem prostym" draws them.
void BM_RecordOrthogonal(benchmark::State& state) {
    // The scale is fixed at 100 percent, and links are routed at right angles.
    RedrawFixture fixture(static_cast<int32_t>(state.range(0)), 100, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Record());
    }
}
BENCHMARK(BM_RecordOrthogonal)
    ->ArgName("blocks")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform only when none is chosen, so the benchmark runs without
    // a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application must exist before any benchmark builds its fixture, since the fixture's text
    // metrics and bitmap are made inside the benchmark functions.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
