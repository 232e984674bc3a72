/*
 * Handles one key on the work area. During a run, PressKey refuses every key and blinks the run
 * notice. Escape always cancels. Any other key is ignored while a mouse button is held. Otherwise
 * Tab selects a neighbouring block, Enter opens the properties, and the arrows move the selection
 * by grid steps inside an undoable step. Selection changes are made inside a ChangeBatch and end
 * with SelectionChanged.
 */
#include "editor/KeyboardCommands.h"

#include "core/Saturating.h"
#include "editor/GroupSelection.h"
#include "editor/UndoableStep.h"

namespace {

constexpr int32_t ShiftSteps = 10;

// Example: Left with step 10 gives (-10, 0) and Down gives (0, 10). Only arrows reach this
// function, since the other keys are handled earlier.
Point ArrowOffset(EditorKey key, int32_t step) {
    return {key == EditorKey::Left    ? -step
            : key == EditorKey::Right ? step
                                      : 0,
            key == EditorKey::Up     ? -step
            : key == EditorKey::Down ? step
                                     : 0};
}

void MoveSelection(EditorContext& context, Point offset) {
    EditorState& state = context.State;
    FlowchartDocument& document = context.Document;
    const Flowchart& chart = document.Chart();
    // A group takes precedence over SelectedBlock. With neither, nothing moves and no step is
    // recorded.
    if (state.GroupActive) {
        const UndoableStep step(context, "przesunięcie grupy");
        MoveGroupBy(context, offset.X, offset.Y);
    } else if (chart.IsBlock(state.SelectedBlock)) {
        const UndoableStep step(context, "przesunięcie bloku");
        const TBlock& block = chart[state.SelectedBlock];
        document.MoveTo(state.SelectedBlock, SaturatingAdd(block.Left, offset.X),
                        SaturatingAdd(block.Top, offset.Y));
    }
}

// As a click on the block would, without the click's move.
void SelectNeighbour(EditorContext& context, bool backwards) {
    EditorState& state = context.State;
    const Flowchart& chart = context.Document.Chart();
    const int32_t count = chart.Count();
    if (count == 0) {
        return;
    }
    const int32_t current = chart.IsBlock(state.SelectedBlock) ? state.SelectedBlock : 0;
    // Wraps around: with 3 blocks, forward from 3 gives 1 and backward from 1 gives 3. With no
    // valid selection, current is 0, so forward gives 1 and backward gives the last block.
    const int32_t next = backwards ? (current <= 1 ? count : current - 1) : current % count + 1;
    const ChangeBatch batch(context.Document.Notices());
    // Any group is dropped, so the chosen block is the only selection.
    context.Document.ClearMarks();
    state.GroupActive = false;
    state.GroupCount = 0;
    state.SelectedBlock = next;
    EditorHost& host = context.Host;
    const TBlock& block = chart[next];
    host.ShowBlockProperties(block.Kind, block.TextBytes(), block.AltIsYes != 0);
    host.SetDeleteEnabled(true);
    host.SetCentringEnabled(false);
    context.SelectionChanged();
}

bool CancelAndDeselect(EditorContext& context) {
    EditorState& state = context.State;
    // Read before the hold is cleared, because the return value reports whether a press was in
    // progress.
    const bool pressEnded = state.MouseState != MouseHold::None;
    // The dragged outline only showed where the block would go: nothing has moved yet.
    state.MouseState = MouseHold::None;
    state.Dragging = false;
    const ChangeBatch batch(context.Document.Notices());
    context.Document.ClearMarks();
    state.SelectedBlock = 0;
    state.GroupActive = false;
    state.GroupCount = 0;
    EditorHost& host = context.Host;
    host.ShowBlockProperties(bkNone, "", false);
    host.SetStatusText("");
    host.SetDeleteEnabled(false);
    host.SetCentringEnabled(false);
    context.SelectionChanged();
    return pressEnded;
}

} // namespace

bool PressKey(EditorContext& context, const KeyInput& key) {
    EditorState& state = context.State;
    if (context.Gate.RunActive()) {
        // A refused key never reports an ended press.
        context.Gate.RunNoticeBlink();
        return false;
    }
    if (key.Key == EditorKey::Escape) {
        return CancelAndDeselect(context);
    }
    // The press in progress owns the selection until its release.
    if (state.MouseState != MouseHold::None) {
        return false;
    }
    // Typing after a key does not continue the typing before it.
    context.Document.BreakMerge();
    switch (key.Key) {
    case EditorKey::Tab:
        SelectNeighbour(context, key.Shift);
        break;
    case EditorKey::Enter:
        if (context.Document.Chart().IsBlock(state.SelectedBlock)) {
            context.Host.OpenBlockProperties();
        }
        break;
    default: { // the arrows
        // A grid step of 0 or less counts as 1. Shift multiplies the step by ShiftSteps, so a grid
        // of 8 moves 80.
        const int32_t grid = context.View.GridStep > 1 ? context.View.GridStep : 1;
        MoveSelection(context, ArrowOffset(key.Key, key.Shift ? grid * ShiftSteps : grid));
        break;
    }
    }
    return false;
}
