#include "editor/LinkRules.h"

#include "editor/UndoableStep.h"

namespace {

// A refusal ends the press: the release must not drag the clicked block.
void Refuse(EditorContext& context, const char* message) {
    context.Host.ShowMessage(message);
    context.State.MouseState = MouseHold::None;
}

// Next or NextAlt of previous: a pair of blocks may not point at each other through the same
// field, and a click on previous itself clears the field.
void Link(EditorContext& context, int32_t previous, int32_t pressed, BlockExit exit,
          const SelectionSnapshot& before) {
    const TBlock& target = context.Document.Chart()[pressed];
    if ((exit == BlockExit::Next ? target.Next : target.NextAlt) == previous) {
        Refuse(context, TwoWayLinkMessage);
        return;
    }
    const UndoableStep step(
        context, pressed == previous ? "usunięcie połączenia" : "połączenie bloków", before);
    context.Document.Link(previous, exit, pressed == previous ? 0 : pressed);
}

} // namespace

void ApplyCtrlRule(EditorContext& context, int32_t previous, int32_t pressed,
                   const SelectionSnapshot& before) {
    if (!context.Document.Chart().IsBlock(previous)) {
        return;
    }
    Link(context, previous, pressed, BlockExit::Next, before);
}

void ApplyShiftRule(EditorContext& context, int32_t previous, int32_t pressed,
                    const SelectionSnapshot& before) {
    const Flowchart& chart = context.Document.Chart();
    if (!chart.IsBlock(previous) || chart[previous].Kind != bkDecision) {
        Refuse(context, NotDecisionMessage);
        return;
    }
    Link(context, previous, pressed, BlockExit::NextAlt, before);
}

void ApplyExitRule(EditorContext& context, int32_t previous, BlockExit exit, int32_t pressed,
                   const SelectionSnapshot& before) {
    if (exit == BlockExit::Next) {
        ApplyCtrlRule(context, previous, pressed, before);
    } else {
        ApplyShiftRule(context, previous, pressed, before);
    }
}
