/*
 * Keyboard counterparts of the click link rules: checks the run gate and both block numbers, then
 * applies ApplyExitRule inside a change batch.
 */
#include "editor/KeyboardLinks.h"

#include "editor/LinkRules.h"

bool LinkSelectedExit(EditorContext& context, BlockExit exit, int32_t target) {
    if (context.Gate.RunActive()) {
        context.Gate.RunNoticeBlink();
        return false;
    }
    const int32_t selected = context.State.SelectedBlock;
    const Flowchart& chart = context.Document.Chart();
    // False for no selection or an unknown target. Past this check the result is true, even when
    // the rule itself refuses.
    if (!chart.IsBlock(selected) || !chart.IsBlock(target)) {
        return false;
    }
    const ChangeBatch batch(context.Document.Notices());
    context.Document.BreakMerge();
    ApplyExitRule(context, selected, exit, target, SelectionOf(context.State));
    return true;
}

bool UnlinkSelectedExit(EditorContext& context, BlockExit exit) {
    // The target is the selected block itself, which the link rules treat as clearing that exit.
    return LinkSelectedExit(context, exit, context.State.SelectedBlock);
}
