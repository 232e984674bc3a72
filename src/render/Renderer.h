#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "core/RedrawMode.h"
#include "editor/EditorState.h"
#include "render/Picture.h"
#include "render/TextMetrics.h"
#include "render/ViewState.h"

#include <cstdint>

// The block whose properties were last loaded into the properties window, as it was then;
// while its text is typed it grows and shrinks about that centre. -1 everywhere: none.
struct BlockAnchor {
    int32_t Left = -1;
    int32_t Top = -1;
    int32_t Width = -1;
    int32_t Height = -1;
    int32_t Block = -1;
};

// What the renderer keeps from one redraw to the next; the main window owns it.
struct RendererState {
    Rect LastOutline; // the drag outline now inverted on the screen, drawing units
    bool LastOutlineValid = false;
    BlockAnchor EditAnchor;
};

struct RunPosition {
    int32_t CurrentBlock = 0;
    int32_t CurrentLine = 0; // 1-based
};

// Everything a redraw reads besides the block table, which it also writes (block sizes, and
// the position of the anchored block).
struct RedrawInputs {
    const ViewState& View;
    const EditorState& Editor;
    RunPosition Run;
    const Options& Opts;
    const TextMetrics& Metrics;
};

// What the screen does with the picture once it is recorded.
enum class ScreenUpdate {
    None,        // nothing: an export, or a run step while highlighting is off
    KeepBitmap,  // replay over the bitmap as it is, so the inverted outline replaces the old one
    ClearBitmap, // fill the bitmap white, then replay
};

// Records the flowchart into picture (left untouched when the result is None for a run step)
// and sizes every block to its text.
ScreenUpdate Redraw(RedrawMode mode, Flowchart& chart, const RedrawInputs& inputs,
                    RendererState& state, Picture& picture);

// Where the screen bitmap shows the picture under the current zoom and origin.
PictureTransform ScreenTransform(const ViewState& view);
