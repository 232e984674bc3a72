/*
 * Sizes a block around its text in the drawing font and applies that size. The block being edited
 * is recentred on the anchor, so that it grows and shrinks evenly about its centre.
 */
#include "render/BlockLayout.h"

#include "core/Saturating.h"

std::string_view ShownText(const TBlock& block) {
    switch (block.Kind) {
    case bkStart:
        return "Start";
    case bkEnd:
        return "Koniec";
    default:
        return block.TextBytes();
    }
}

Size TextSizer::SizeFor(const TBlock& block) const {
    switch (block.Kind) {
    case bkNode:
        return {NodeSize, NodeSize};
    case bkStart:
    case bkEnd:
    case bkDecision: {
        const Size t = Metrics.Measure(ShownText(block));
        // Text measuring 41 by 16 needs 71 by 46, which the step below turns into 72 by 47.
        Size needed{t.Width + 2 * BlockTextMargin, t.Height + 2 * BlockTextMargin};
        // Even, so that the shape's middle falls on a whole unit.
        if (needed.Width % 2 != 0) {
            ++needed.Width;
            ++needed.Height;
        }
        return needed;
    }
    case bkProcess:
    case bkInputOutput: {
        const Size t = MeasureMultiLine(Metrics, block.TextBytes());
        return {t.Width + 2 * BlockTextMargin, t.Height + 2 * BlockTextMargin};
    }
    default:
        return {block.Width, block.Height};
    }
}

void FitBlock(TBlock& b, int32_t number, const BlockSizer& sizer, const BlockAnchor& anchor) {
    const Size needed = sizer.SizeFor(b);
    // Decisions are not recentred, and an anchor field of -1 leaves that coordinate as it is. The
    // new corner is computed from needed before the size below is overwritten.
    if (b.Kind != bkDecision && anchor.Block == number) {
        if (needed.Width != b.Width && anchor.Left != -1) {
            b.Left = SaturateToInt32(int64_t{anchor.Left} + anchor.Width / 2 - needed.Width / 2);
        }
        if (needed.Height != b.Height && anchor.Top != -1) {
            b.Top = SaturateToInt32(int64_t{anchor.Top} + anchor.Height / 2 - needed.Height / 2);
        }
    }
    if (needed.Width != b.Width) {
        b.Width = needed.Width;
        // A decision's height is copied from its width and changes only when the width does; the
        // sizer's height is ignored for it.
        if (b.Kind == bkDecision) {
            b.Height = needed.Width;
        }
    }
    if (b.Kind != bkDecision && needed.Height != b.Height) {
        b.Height = needed.Height;
    }
}

Rect BlockRect(const TBlock& block) {
    return {block.Left, block.Top, SaturatingAdd(block.Left, block.Width),
            SaturatingAdd(block.Top, block.Height)};
}
