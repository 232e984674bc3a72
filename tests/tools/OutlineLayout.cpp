/*
 * Turns parsed outline steps into a placed Example in two passes over the same tree. Measure finds
 * how far each piece reaches left and right of its column's axis, and how tall it is. Place then
 * adds blocks through the ExampleBuilder at positions derived from those measures, linking each
 * piece's exit to the next piece's entry. Decisions and loops draw their corners with connector
 * nodes; FrameOfIf and FrameOfWhile give those positions relative to the piece's axis and top, for
 * both passes alike. Tops after the first in a sequence are rounded up to the 10-pixel grid.
 */
#include "OutlineLayout.h"

#include "ExampleBuilder.h"

#include <algorithm>

namespace {

constexpr int32_t Grid = 10;
constexpr int32_t GapY = 30;
constexpr int32_t GapX = 40;
constexpr int32_t NodeHalf = NodeSize / 2;

int32_t UpToGrid(int32_t v) {
    // Rounds a non-negative v up to a multiple of 10: 41 gives 50 and 40 stays 40.
    return (v + Grid - 1) / Grid * Grid;
}

// What a piece of the flowchart covers about its column's axis, and how tall it is.
struct Extent {
    // Left and Right are both distances from the axis, so both are non-negative.
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t Height = 0;
};

// The blocks by which a piece is entered and left.
struct Ends {
    int32_t Entry = 0;
    int32_t Exit = 0;
};

// Where a decision's pieces go, relative to its axis and to the top of the piece it starts.
struct IfFrame {
    int32_t Side = 0; // the decision's width and height
    int32_t Middle = 0;
    int32_t BranchTop = 0;
    int32_t JoinY = 0;
    int32_t YesX = 0, NoX = 0; // the axes of the branches
};

struct WhileFrame {
    int32_t Side = 0;
    int32_t DecisionTop = GapY;
    int32_t Middle = 0;
    Point Body; // its axis and top
    Point Back; // the corner where the way back turns up
    Point Exit; // the corner where the way out turns right
};

class Layout {
public:
    Layout(const BlockSizer& sizer, ExampleBuilder& builder) : Sizer(sizer), Builder(builder) {}

    // Width is the widest reach on either side. Height runs from the first top to the last piece's
    // bottom: heights 40 then 35 put the second top at UpToGrid(70)=70 and give 105. No steps give
    // all zeros.
    Extent Measure(const std::vector<OutlineStep>& steps) const {
        Extent whole;
        int32_t top = 0;
        for (const OutlineStep& step : steps) {
            const Extent piece = MeasureStep(step);
            whole.Left = std::max(whole.Left, piece.Left);
            whole.Right = std::max(whole.Right, piece.Right);
            whole.Height = top + piece.Height;
            top = UpToGrid(whole.Height + GapY);
        }
        return whole;
    }

    // Tops advance exactly as in Measure, so pieces land where they were counted. An Entry of 0
    // means no piece placed yet, and no steps give {0, 0}.
    Ends Place(const std::vector<OutlineStep>& steps, int32_t x, int32_t top) {
        Ends ends;
        for (const OutlineStep& step : steps) {
            const Ends piece = PlaceStep(step, x, top);
            if (ends.Entry == 0) {
                ends.Entry = piece.Entry;
            } else {
                Builder.Next(ends.Exit, piece.Entry);
            }
            ends.Exit = piece.Exit;
            top = UpToGrid(top + MeasureStep(step).Height + GapY);
        }
        return ends;
    }

private:
    // The size comes from a throwaway one-block chart fitted with FitBlock, so the layout reserves
    // the room the text needs.
    Size SizeOf(int32_t kind, const std::string& utf8Text) const {
        ChartBuilder one;
        TBlock& block = one[one.Add(kind, utf8Text)];
        FitBlock(block, 1, Sizer, {});
        return {block.Width, block.Height};
    }

    // Middle is the decision's centre below the piece top, with its height taken equal to its
    // width. The yes axis sits right so the branch's left reach clears the decision by GapX, and
    // the no axis is mirrored left. Side 80, yes.Left 30 gives YesX=UpToGrid(40+40+30)=110 and
    // BranchTop=UpToGrid(70)=70.
    IfFrame FrameOfIf(const OutlineStep& step) const {
        IfFrame f;
        f.Side = SizeOf(bkDecision, step.Text).Width;
        f.Middle = f.Side / 2;
        const Extent yes = Measure(step.Body);
        const Extent no = Measure(step.Else);
        f.BranchTop = UpToGrid(f.Middle + GapY);
        f.YesX = UpToGrid(f.Side / 2 + GapX + yes.Left);
        f.NoX = -UpToGrid(f.Side / 2 + GapX + no.Right);
        f.JoinY = f.BranchTop + std::max(yes.Height, no.Height) + GapY;
        return f;
    }

    // The decision sits GapY below the top, leaving room for the join node. The body hangs right
    // of it, and the way back runs right of the body up to the top. The exit goes down the left
    // side to 20 below the way back's corner, so the two lines do not overlap, then turns right
    // onto the axis.
    WhileFrame FrameOfWhile(const OutlineStep& step) const {
        WhileFrame f;
        f.Side = SizeOf(bkDecision, step.Text).Width;
        f.Middle = f.DecisionTop + f.Side / 2;
        const Extent body = Measure(step.Body);
        f.Body.X = UpToGrid(f.Side / 2 + GapX + body.Left);
        f.Body.Y = UpToGrid(f.Middle + GapY);
        f.Back.Y = f.Body.Y + body.Height + GapY;
        f.Back.X = UpToGrid(f.Body.X + body.Right + GapX);
        f.Exit.X = -UpToGrid(f.Side / 2 + GapX);
        f.Exit.Y = f.Back.Y + Grid * 2;
        return f;
    }

    Extent MeasureStep(const OutlineStep& step) const {
        switch (step.Kind) {
        case OutlineStep::Shape::Block: {
            const Size size = SizeOf(step.BlockKind, step.Text);
            // An odd width gives its extra pixel to the right: 121 gives left 60 and right 61.
            return {size.Width / 2, size.Width - size.Width / 2, size.Height};
        }
        case OutlineStep::Shape::If: {
            const IfFrame f = FrameOfIf(step);
            const Extent yes = Measure(step.Body);
            const Extent no = Measure(step.Else);
            // NoX is negative, so -NoX is the no axis's distance to the left. A branch reaches at
            // least half a node past its axis, since an empty branch still holds nodes. The height
            // reaches one past the bottom of the join node centred at JoinY.
            return {std::max({f.Side / 2, -f.NoX + std::max(no.Left, NodeHalf)}),
                    std::max({f.Side / 2, f.YesX + std::max(yes.Right, NodeHalf)}),
                    f.JoinY + NodeHalf + 1};
        }
        case OutlineStep::Shape::While: {
            const WhileFrame f = FrameOfWhile(step);
            return {-f.Exit.X + NodeHalf, f.Back.X + NodeHalf, f.Exit.Y + NodeHalf + 1};
        }
        }
        return {};
    }

    // Unlike blocks, which are placed by top, a node is centred on y.
    int32_t Node(int32_t x, int32_t y) { return Builder.Add(bkNode, "", x, y - NodeHalf); }

    // A branch hanging from a node at (x, y) down to a node at (x, bottom); an empty one is the
    // line between the two nodes.
    std::pair<int32_t, int32_t> Branch(const std::vector<OutlineStep>& steps, int32_t x, int32_t y,
                                       int32_t top, int32_t bottom) {
        // The head sits on the branch axis at the decision's middle height, and the foot at the
        // join height.
        const int32_t head = Node(x, y);
        int32_t last = head;
        if (!steps.empty()) {
            const Ends inner = Place(steps, x, top);
            Builder.Next(head, inner.Entry);
            last = inner.Exit;
        }
        const int32_t foot = Node(x, bottom);
        Builder.Next(last, foot);
        return {head, foot};
    }

    // For a loop, the entry is the join above the decision, not the decision, so both the way in
    // and the way back meet there.
    Ends PlaceStep(const OutlineStep& step, int32_t x, int32_t top) {
        switch (step.Kind) {
        case OutlineStep::Shape::Block: {
            const int32_t block = Builder.Add(step.BlockKind, step.Text, x, top);
            return {block, block};
        }
        case OutlineStep::Shape::If: {
            const IfFrame f = FrameOfIf(step);
            const int32_t decision = Builder.Add(bkDecision, step.Text, x, top);
            const auto [yesHead, yesFoot] =
                Branch(step.Body, x + f.YesX, top + f.Middle, top + f.BranchTop, top + f.JoinY);
            const auto [noHead, noFoot] =
                Branch(step.Else, x + f.NoX, top + f.Middle, top + f.BranchTop, top + f.JoinY);
            // Tak goes to the right-hand branch (the body) and Nie to the left (the else).
            Builder.Branch(decision, yesHead, noHead);
            const int32_t join = Node(x, top + f.JoinY);
            Builder.Next(yesFoot, join);
            Builder.Next(noFoot, join);
            return {decision, join};
        }
        case OutlineStep::Shape::While: {
            const WhileFrame f = FrameOfWhile(step);
            const int32_t join = Node(x, top + NodeHalf);
            const int32_t decision = Builder.Add(bkDecision, step.Text, x, top + f.DecisionTop);
            Builder.Next(join, decision);
            const auto [bodyHead, bodyFoot] =
                Branch(step.Body, x + f.Body.X, top + f.Middle, top + f.Body.Y, top + f.Back.Y);
            const int32_t backFoot = Node(x + f.Back.X, top + f.Back.Y);
            const int32_t backHead = Node(x + f.Back.X, top + NodeHalf);
            // Body foot, bottom-right corner, top-right corner, then the join: the way back around
            // the right of the body.
            Builder.Chain({bodyFoot, backFoot, backHead, join});
            const int32_t exitHead = Node(x + f.Exit.X, top + f.Middle);
            const int32_t exitFoot = Node(x + f.Exit.X, top + f.Exit.Y);
            const int32_t exit = Node(x, top + f.Exit.Y);
            Builder.Chain({exitHead, exitFoot, exit});
            Builder.Branch(decision, bodyHead, exitHead);
            return {join, exit};
        }
        }
        return {};
    }

    const BlockSizer& Sizer;
    ExampleBuilder& Builder;
};

} // namespace

Example LayOutOutline(std::string fileName, const std::vector<OutlineStep>& steps,
                      const BlockSizer& sizer) {
    // The outline's steps are wrapped in a start and an end block with empty text.
    std::vector<OutlineStep> whole{{OutlineStep::Shape::Block, bkStart, "", {}, {}}};
    whole.insert(whole.end(), steps.begin(), steps.end());
    whole.push_back({OutlineStep::Shape::Block, bkEnd, "", {}, {}});
    ExampleBuilder builder(std::move(fileName));
    Layout layout(sizer, builder);
    const Extent extent = layout.Measure(whole);
    // The axis leaves the widest left reach plus GapX free: Left 150 gives x=190. The first top is
    // 20.
    layout.Place(whole, UpToGrid(extent.Left + GapX), 2 * Grid);
    return builder.Take();
}
