#include "editor/LinkedInsertion.h"

#include "core/Saturating.h"
#include "editor/LinkRules.h"
#include "editor/NewBlock.h"
#include "editor/UndoableStep.h"
#include "render/BlockLayout.h"

#include <algorithm>

namespace {

constexpr int32_t MinInsertionGap = 40;

bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Moves every block from the added one's top down (the added one and from excepted) by its
// height and a gap, when the added block covers any other. Below from, that is from from's
// bottom: a node just above the added block's top is in the way too.
void MakeRoom(EditorContext& context, int32_t added, int32_t from, int32_t gap) {
    FlowchartDocument& document = context.Document;
    const Flowchart& chart = document.Chart();
    const Rect place = BlockRect(chart[added]);
    bool covers = false;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        covers = covers || (i != added && Overlap(place, BlockRect(chart[i])));
    }
    if (!covers) {
        return;
    }
    const int32_t by = SaturatingAdd(chart[added].Height, gap);
    const int32_t fromBottom = BlockRect(chart[from]).Bottom;
    const int32_t first = std::min(place.Top, fromBottom);
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& block = chart[i];
        if (i != added && i != from && block.Top >= first) {
            document.MoveTo(i, block.Left, SaturatingAdd(block.Top, by));
        }
    }
}

} // namespace

int32_t InsertLinked(EditorContext& context, int32_t from, BlockExit exit, int32_t kind,
                     const Placement& place, const SelectionSnapshot& before) {
    const UndoableStep step(context, "wstawienie bloku", before);
    FlowchartDocument& document = context.Document;
    const Flowchart& chart = document.Chart();
    const bool linked = chart.IsBlock(from) && chart[from].Kind != bkEnd;
    const int32_t carried = !linked                   ? 0
                            : exit == BlockExit::Next ? chart[from].Next
                                                      : chart[from].NextAlt;
    const int32_t added = document.Insert(NewBlock(kind, 0, 0, MinInsertedSize, MinInsertedSize));
    const Point at = place({chart[added].Width, chart[added].Height});
    document.MoveTo(added, at.X, at.Y);
    context.State.SelectedBlock = added;
    if (linked) {
        ApplyExitRule(context, from, exit, added, before);
        // Back to from itself would be the pair the link rules refuse; Koniec has no exit to
        // carry it on.
        if (carried != from && kind != bkEnd) {
            document.Link(added, BlockExit::Next, carried);
        }
    }
    return added;
}

int32_t InsertionGap(const ViewState& view) {
    const int32_t grid = std::max(view.GridStep, 1);
    return (MinInsertionGap + grid - 1) / grid * grid;
}

int32_t InsertAfter(EditorContext& context, int32_t block, int32_t kind) {
    const UndoableStep step(context, "wstawienie bloku");
    const TBlock& s = context.Document.Chart()[block];
    const int32_t gap = InsertionGap(context.View);
    const bool beside = s.Kind == bkDecision && s.Next != 0 && s.NextAlt == 0;
    const int64_t left = s.Left, top = s.Top;
    const int64_t middleX = left + s.Width / 2, middleY = top + s.Height / 2;
    const int64_t right = left + s.Width, bottom = top + s.Height;
    // Beside a decision twice the gap, for the label of its exit.
    const Placement place = [=](Size size) {
        return beside ? Point{SaturateToInt32(right + 2 * int64_t{gap}),
                              SaturateToInt32(middleY - size.Height / 2)}
                      : Point{SaturateToInt32(middleX - size.Width / 2),
                              SaturateToInt32(bottom + gap)};
    };
    const int32_t added =
        InsertLinked(context, block, beside ? BlockExit::NextAlt : BlockExit::Next, kind, place,
                     SelectionOf(context.State));
    MakeRoom(context, added, block, gap);
    return added;
}
