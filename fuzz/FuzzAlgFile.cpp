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
    // Links at right angles go round whatever the file holds; the screen numbers its blocks.
    Options routed;
    routed.OrthogonalLinks = true;
    routed.ShowBlockNumbers = true;
    Picture picture;
    Redraw(rmNormal, chart, {view, editor, {1, 1}, routed, metrics}, state, picture);
    WriteEmf(RecordWholeFlowchart(chart, routed, metrics), EmfReference{});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    Flowchart chart;
    if (DecodeAlgBytes(bytes, chart) != AlgFileStatus::Ok) {
        return 0;
    }
    CheckRoundTrip(bytes, chart);
    Draw(chart);
    return 0;
}
