#pragma once

#include "core/Breakpoint.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "core/RedrawMode.h"
#include "render/EditOverlay.h"
#include "render/Picture.h"
#include "render/TextMetrics.h"
#include "render/ViewState.h"

#include <cstdint>
#include <vector>

// What the renderer keeps from one redraw to the next; the main window owns it.
struct RendererState {
    Rect LastOutline;                  // the drag outline now inverted on the screen, drawing units
    std::vector<GuideLine> LastGuides; // inverted with it
    bool LastOutlineValid = false;
};

struct RunPosition {
    int32_t CurrentBlock = 0;
    int32_t CurrentLine = 0; // 1-based
    friend bool operator==(const RunPosition&, const RunPosition&) = default;
};

// What debugging adds to the drawing: breakpoints (on the screen only, never on paper or in a
// file) and, while Options::ShowCounts holds, how often the last run reached each block.
struct RunMarks {
    const Breakpoints* Stops = nullptr;
    const std::vector<int64_t>* Counts = nullptr; // by block number
    // By block number: blocks no test of an exercise's check reached.
    const std::vector<bool>* Unreached = nullptr;
};

// Everything a redraw reads besides the block table.
struct RedrawInputs {
    const ViewState& View;
    const EditOverlay& Editor;
    RunPosition Run;
    const Options& Opts;
    const TextMetrics& Metrics;
    RunMarks Marks = {};
};

// What the screen does with the picture once it is recorded.
enum class ScreenUpdate {
    None,        // nothing: an export, or a run step while highlighting is off
    KeepBitmap,  // replay over the bitmap as it is, so the inverted outline replaces the old one
    ClearBitmap, // fill the bitmap white, then replay
};

// Records the flowchart into picture (left untouched when the result is None for a run step).
// The blocks are drawn at the sizes they have: fitting them to their texts is the editing's.
ScreenUpdate Redraw(RedrawMode mode, const Flowchart& chart, const RedrawInputs& inputs,
                    RendererState& state, Picture& picture);

// Where showing block as the run's current one changes the drawing: the block and each
// connector leaving it, which are drawn with the block's pen.
std::vector<RectF> RunHighlightAreas(const Flowchart& chart, const Options& options,
                                     const TextMetrics& metrics, int32_t block);

// How far above its block a count is drawn: room the view keeps over the topmost block.
int32_t CountHeight(const TextMetrics& metrics);

// Where the screen bitmap shows the picture under the current zoom and origin.
PictureTransform ScreenTransform(const ViewState& view);
