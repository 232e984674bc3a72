#include "editor/BlockCommands.h"

#include <cstdlib>
#include <vector>

void DeleteSelectedBlock(EditorContext& context) {
    Flowchart& chart = context.Chart;
    EditorState& state = context.State;
    const int32_t d = state.SelectedBlock;
    if (!chart.IsBlock(d) || context.Host.RunActive()) {
        return;
    }
    context.Host.ShowBlockProperties(bkNone, "", false);
    for (int32_t i = 1; i <= chart.BlockCount; ++i) {
        if (chart[i].Next == d) {
            chart[i].Next = 0;
        }
        if (chart[i].NextAlt == d) {
            chart[i].NextAlt = 0;
        }
    }
    for (int32_t i = d; i < chart.BlockCount; ++i) {
        chart[i] = chart[i + 1];
    }
    --chart.BlockCount;
    for (int32_t i = 1; i <= chart.BlockCount; ++i) {
        if (chart[i].Next > d) {
            --chart[i].Next;
        }
        if (chart[i].NextAlt > d) {
            --chart[i].NextAlt;
        }
    }
    state.SelectedBlock = chart.BlockCount;
    context.Host.UpdateExtent();
    context.Host.Redraw(rmNormal);
}

namespace {

// Moved blocks are a change of the document like any other: the extent and Modified follow.
template <typename Move> void MoveMarked(EditorContext& context, Move move) {
    for (int32_t i = 1; i <= context.Chart.BlockCount; ++i) {
        TBlock& block = context.Chart[i];
        if (block.Marked != 0) {
            move(block);
        }
    }
    context.Host.UpdateExtent();
    context.Host.Redraw(rmNormal);
}

struct TemplateBlock {
    BlockKind Kind;
    int32_t Top;
    int32_t Next;
};

std::vector<TemplateBlock> TemplateBlocks(StarterTemplate kind, int32_t h) {
    const int32_t middle = (h - 220) / 2 + 40;
    switch (kind) {
    case StarterTemplate::StartEnd:
        return {{bkStart, 40, 2}, {bkEnd, h - 180, 0}};
    case StarterTemplate::StartProcessEnd:
        // The processing block is added last, between the two ends.
        return {{bkStart, 40, 3}, {bkEnd, h - 180, 0}, {bkProcess, middle, 2}};
    case StarterTemplate::StartInputOutputEnd:
        return {{bkStart, 40, 2},
                {bkInputOutput, 120, 3},
                {bkProcess, middle, 4},
                {bkInputOutput, h - 260, 5},
                {bkEnd, h - 180, 0}};
    }
    return {};
}

} // namespace

void CentreVertically(EditorContext& context) {
    const Rect& group = context.State.GroupRect;
    const int32_t middle = group.Left + std::abs(group.Right - group.Left) / 2;
    MoveMarked(context, [middle](TBlock& block) { block.Left = middle - block.Width / 2; });
}

void CentreHorizontally(EditorContext& context) {
    const Rect& group = context.State.GroupRect;
    const int32_t middle = group.Top + std::abs(group.Bottom - group.Top) / 2;
    MoveMarked(context, [middle](TBlock& block) { block.Top = middle - block.Height / 2; });
}

void InsertTemplate(EditorContext& context, StarterTemplate kind, int32_t width, int32_t height) {
    if (!context.Host.NewDocument()) {
        return;
    }
    Flowchart& chart = context.Chart;
    chart.Clear();
    for (const TemplateBlock& t : TemplateBlocks(kind, height)) {
        TBlock& block = chart.Append();
        block.Kind = t.Kind;
        block.Left = width / 2 - 20;
        block.Top = t.Top;
        block.Next = t.Next;
        if (t.Kind != bkStart && t.Kind != bkEnd) {
            block.SetTextBytes(" ");
        }
        block.Marked = 1;
    }
    context.State.GroupRect.Left = 1;
    context.State.GroupRect.Right = width;
    // The renderer sizes the blocks, which the centring needs.
    context.Host.Redraw(rmNormal);
    CentreVertically(context);
    for (int32_t i = 1; i <= chart.BlockCount; ++i) {
        chart[i].Marked = 0;
    }
    context.Host.Redraw(rmNormal);
    context.Host.UpdateExtent();
}
