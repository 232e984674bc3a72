/*
 * Turns a list of block numbers into the editor's selection. MarkGroup sets the document's marks
 * to exactly that list, stores the bounding rectangle and count of the listed blocks in the editor
 * state, and tells the host what to show. SelectAll feeds it every block number inside one change
 * batch. MoveGroupBy later shifts each marked block and the stored rectangle by the same offset,
 * so the rectangle keeps bounding the marked blocks.
 */
#include "editor/GroupSelection.h"

#include "core/Saturating.h"
#include "render/BlockLayout.h"

#include <algorithm>

void MarkGroup(EditorContext& context, const std::vector<int32_t>& blocks) {
    EditorState& state = context.State;
    FlowchartDocument& document = context.Document;
    const Flowchart& chart = document.Chart();
    // Indexed by block number 1..Count, with slot 0 unused, so each entry of blocks must lie in
    // 0..Count. A duplicate only marks twice, but it still adds to GroupCount.
    std::vector<bool> marked(static_cast<size_t>(chart.Count()) + 1, false);
    for (const int32_t block : blocks) {
        marked[static_cast<size_t>(block)] = true;
    }
    // Every block's mark is written, so blocks left out of the list lose any mark they had.
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        document.SetMarked(i, marked[static_cast<size_t>(i)]);
    }
    state.GroupCount = static_cast<int32_t>(blocks.size());
    // Example: rectangles (0,0,10,10) and (20,5,30,40) give the group (0,0,30,40). An empty list
    // leaves GroupRect as it was.
    for (size_t k = 0; k < blocks.size(); ++k) {
        const TBlock& b = chart[blocks[k]];
        const Rect r = BlockRect(b);
        Rect& group = state.GroupRect;
        group = k == 0 ? r
                       : Rect{std::min(group.Left, r.Left), std::min(group.Top, r.Top),
                              std::max(group.Right, r.Right), std::max(group.Bottom, r.Bottom)};
    }
    state.GroupActive = blocks.size() > 1;
    // With no block caught, neither branch runs, so SelectedBlock and the properties window stay
    // as they were.
    if (blocks.size() == 1) {
        state.SelectedBlock = blocks.front();
        const TBlock& b = chart[blocks.front()];
        context.Host.ShowBlockProperties(b.Kind, b.TextBytes(), b.AltIsYes != 0);
    } else if (blocks.size() > 1) {
        state.SelectedBlock = 0;
        context.Host.ShowBlockProperties(bkNone, "", false);
    }
    context.Host.SetCentringEnabled(blocks.size() > 1);
    if (blocks.size() > 1) {
        context.Host.SetDeleteEnabled(true); // a group is deleted whole
    }
}

void SelectAll(EditorContext& context) {
    if (context.Gate.RunActive()) {
        return;
    }
    const ChangeBatch batch(context.Document.Notices());
    std::vector<int32_t> all;
    for (int32_t i = 1; i <= context.Document.Chart().Count(); ++i) {
        all.push_back(i);
    }
    MarkGroup(context, all);
    // Overrides what MarkGroup set: delete is enabled for a single block too, and disabled when
    // the chart is empty.
    context.Host.SetDeleteEnabled(!all.empty());
    context.SelectionChanged();
}

void MoveGroupBy(EditorContext& context, int32_t dx, int32_t dy) {
    const Flowchart& chart = context.Document.Chart();
    // Blocks are moved one at a time through MoveTo. Each coordinate saturates at the int32 limits
    // instead of wrapping.
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& block = chart[i];
        if (block.Marked != 0) {
            context.Document.MoveTo(i, SaturatingAdd(block.Left, dx), SaturatingAdd(block.Top, dy));
        }
    }
    // Shifted by the same offsets, so MouseTools' test of a press inside GroupRect keeps following
    // the moved blocks.
    Rect& group = context.State.GroupRect;
    group = {SaturatingAdd(group.Left, dx), SaturatingAdd(group.Top, dy),
             SaturatingAdd(group.Right, dx), SaturatingAdd(group.Bottom, dy)};
}
