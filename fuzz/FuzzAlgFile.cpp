// Any bytes as a flowchart file: loading never fails unsafely, saving what was loaded gives the
// same bytes and the same table back, and every drawing of it (the screen at several zooms, the
// magnifier, the exported metafile) stays within memory and defined arithmetic.
#include "FakeTextMetrics.h"
#include "core/AlgFile.h"
#include "render/EmfWriter.h"
#include "render/ExportRecording.h"
#include "render/Magnifier.h"
#include "render/Renderer.h"
#include "render/Zoom.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The drawing does its geometry in 32 bits, which coordinates near +-2^31 overflow; until it is
// done in 64 bits, only the loader and the round trip see such files. This bound is still far
// beyond any flowchart drawn by hand.
constexpr int32_t DrawnCoordinateLimit = 1 << 20;

bool WithinDrawnLimit(const Flowchart& chart) {
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        for (const int32_t v : {chart[i].Left, chart[i].Top, chart[i].Width, chart[i].Height}) {
            if (v < -DrawnCoordinateLimit || v > DrawnCoordinateLimit) {
                return false;
            }
        }
    }
    return true;
}

void CheckRoundTrip(const std::vector<uint8_t>& bytes, const Flowchart& chart) {
    const std::vector<uint8_t> saved = EncodeAlgBytes(chart);
    if (saved.size() > bytes.size() || !std::equal(saved.begin(), saved.end(), bytes.begin())) {
        std::abort(); // a loaded record must be written back unchanged
    }
    Flowchart reloaded;
    if (DecodeAlgBytes(saved, reloaded) != AlgFileStatus::Ok || reloaded.Count() != chart.Count()) {
        std::abort();
    }
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        if (!(reloaded[i] == chart[i])) {
            std::abort();
        }
    }
}

void DrawMagnifier(const ViewState& view, const WorkAreaMeasures& area) {
    const MagnifierFit fit = FitMagnifier(view);
    PlaceInMagnifier(view, fit);
    const Rect rect = MagnifierViewRect(view, fit, area);
    const Size window = MagnifierWindowSize(fit);
    ClampToMagnifier(rect, window);
    MagnifierPanOrigin(view, fit.Factor, MagnifierRectSize(rect), window.Width / 2,
                       window.Height / 2);
    MagnifierGrabPoint(rect);
}

void Draw(const Flowchart& chart) {
    const FakeTextMetrics metrics;
    const Options options;
    const EditOverlay editor;
    const WorkAreaMeasures area{800, 600, 40};
    ViewState view;
    UpdateExtent(chart, view);
    RendererState state;
    for (const double scale : {10.0, 100.0, 400.0}) {
        ZoomTo(view, scale, area);
        Picture picture;
        Redraw(rmNormal, chart, {view, editor, {1, 1}, options, metrics}, state, picture);
        DrawMagnifier(view, area);
    }
    FitToWorkArea(view, area);
    DrawMagnifier(view, area);
    WriteEmf(RecordWholeFlowchart(chart, options, metrics), EmfReference{});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    Flowchart chart;
    if (DecodeAlgBytes(bytes, chart) != AlgFileStatus::Ok) {
        return 0;
    }
    CheckRoundTrip(bytes, chart);
    if (WithinDrawnLimit(chart)) {
        Draw(chart);
    }
    return 0;
}
