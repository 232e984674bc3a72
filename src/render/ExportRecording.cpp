/*
 * Builds a fresh view whose extent covers the blocks, then widens it over any routed links. It
 * then replays the chart into a picture in export mode, with an empty overlay and fresh renderer
 * state.
 */
#include "render/ExportRecording.h"

#include "render/EditOverlay.h"
#include "render/LinkRoutes.h"
#include "render/Renderer.h"
#include "render/ViewState.h"

Picture RecordWholeFlowchart(const Flowchart& chart, const Options& options,
                             const TextMetrics& metrics) {
    ViewState view;
    UpdateExtent(chart, view);
    IncludeRoutedLinks(chart, options, metrics, view);
    const EditOverlay nothingSelected;
    const RedrawInputs inputs{view, nothingSelected, {}, options, metrics};
    RendererState state;
    Picture picture;
    Redraw(rmExport, chart, inputs, state, picture);
    return picture;
}
