/*
 * Undo and redo of the document, both refused while a run is active. After the step, the restored
 * selection is written back to the editor state and shown in the host: the selected block's
 * properties or none, and the delete and centring buttons set to match.
 */
#include "editor/HistoryCommands.h"

#include <optional>

namespace {

void ShowRestored(EditorContext& context, const std::optional<SelectionSnapshot>& selection) {
    // An empty result leaves the editor state and the host untouched.
    if (!selection) {
        return;
    }
    EditorState& state = context.State;
    RestoreSelection(state, *selection);
    // The hold is dropped, so a later Move or Release finds no press to continue.
    state.MouseState = MouseHold::None;
    state.Dragging = false;
    EditorHost& host = context.Host;
    const Flowchart& chart = context.Document.Chart();
    // An active group shows no single block's properties, even when SelectedBlock names a block.
    if (!state.GroupActive && chart.IsBlock(state.SelectedBlock)) {
        const TBlock& block = chart[state.SelectedBlock];
        host.ShowBlockProperties(block.Kind, block.TextBytes(), block.AltIsYes != 0);
    } else {
        host.ShowBlockProperties(bkNone, "", false);
    }
    host.SetDeleteEnabled(state.GroupActive || chart.IsBlock(state.SelectedBlock));
    host.SetCentringEnabled(state.GroupActive && state.GroupCount > 1);
}

} // namespace

void UndoStep(EditorContext& context) {
    if (!context.Gate.RunActive()) {
        const ChangeBatch batch(context.Document.Notices());
        ShowRestored(context, context.Document.Undo());
    }
}

void RedoStep(EditorContext& context) {
    if (!context.Gate.RunActive()) {
        const ChangeBatch batch(context.Document.Notices());
        ShowRestored(context, context.Document.Redo());
    }
}
