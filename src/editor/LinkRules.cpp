#include "editor/LinkRules.h"

namespace {

// A refusal ends the press: the release must not drag the clicked block.
void Refuse(EditorContext& context, const char* message) {
    context.Host.ShowMessage(message);
    context.State.MouseState = 0;
}

// Next or NextAlt of previous: a pair of blocks may not point at each other through the same
// field, and a click on previous itself clears the field.
void Link(EditorContext& context, int32_t previous, int32_t pressed, int32_t TBlock::*field) {
    Flowchart& chart = context.Chart;
    if (chart[pressed].*field == previous) {
        Refuse(context, TwoWayLinkMessage);
        return;
    }
    chart[previous].*field = pressed == previous ? 0 : pressed;
}

} // namespace

void ApplyCtrlRule(EditorContext& context, int32_t previous, int32_t pressed) {
    if (!context.Chart.IsBlock(previous)) {
        return;
    }
    Link(context, previous, pressed, &TBlock::Next);
}

void ApplyShiftRule(EditorContext& context, int32_t previous, int32_t pressed) {
    if (!context.Chart.IsBlock(previous) || context.Chart[previous].Kind != bkDecision) {
        Refuse(context, NotDecisionMessage);
        return;
    }
    Link(context, previous, pressed, &TBlock::NextAlt);
}
