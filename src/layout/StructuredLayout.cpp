#include "layout/StructuredLayout.h"

#include "core/Overloaded.h"
#include "layout/LinkModel.h"

#include <algorithm>

namespace {

// The distance rounded up to the grid, so that columns stand on grid lines.
int64_t OnGrid(int64_t distance) {
    return (distance + LayoutGrid - 1) / LayoutGrid * LayoutGrid;
}

void Merge(Shape& shape, const Shape& part, int64_t dx, int64_t dy) {
    if (part.Empty()) {
        return;
    }
    const bool first = shape.Empty();
    for (const Placement& p : part.Blocks) {
        shape.Blocks.push_back({p.Block, p.CentreX + dx, p.Top + dy});
    }
    shape.Left = first ? part.Left + dx : std::min(shape.Left, part.Left + dx);
    shape.Right = first ? part.Right + dx : std::max(shape.Right, part.Right + dx);
    shape.Height = std::max(shape.Height, part.Height + dy);
}

// How far the shape reaches on one side of its axis: +1 right, -1 left.
int64_t Reach(const Shape& shape, int64_t side) {
    return side > 0 ? shape.Right : -shape.Left;
}

class Layout {
public:
    Layout(const Flowchart& chart, std::vector<bool>& placed) : Chart(chart), Placed(placed) {}

    Shape Column(const Sequence& sequence) {
        Shape column;
        for (const Node& node : sequence) {
            StackBelow(column, Item(node));
        }
        return column;
    }

    Shape Block(int32_t block) {
        Shape shape;
        if (!Chart.IsBlock(block) || Placed[static_cast<size_t>(block)]) {
            return shape;
        }
        Placed[static_cast<size_t>(block)] = true;
        const TBlock& b = Chart[block];
        shape.Blocks.push_back({block, 0, 0});
        shape.Left = -(b.Width / 2);
        shape.Right = b.Width - b.Width / 2;
        shape.Height = b.Height;
        return shape;
    }

private:
    const Flowchart& Chart;
    std::vector<bool>& Placed;

    Shape Item(const Node& node) {
        return std::visit(Overloaded{
                              [&](const BlockCode& code) { return Block(code.Block); },
                              [&](const EndCode& code) { return Block(code.Block); },
                              [&](const MissingLinkCode&) { return Shape{}; },
                              [&](const IfCode& code) { return If(code); },
                              [&](const LoopCode& code) { return Loop(code); },
                              [&](const StateCode& code) { return Unstructured(code); },
                          },
                          node.Part);
    }

    // Each branch under the corner its exit leaves from, or further out when it is wide.
    Shape If(const IfCode& code) {
        Shape shape = Block(code.Block);
        const TBlock& decision = Chart[code.Block];
        const bool yesOnRight = decision.AltIsYes != 0; // NextAlt leaves from the right corner
        const Shape left = Column(yesOnRight ? code.Else : code.Then);
        const Shape right = Column(yesOnRight ? code.Then : code.Else);
        const int64_t top = int64_t{decision.Height} + RowGap;
        const int64_t half = decision.Width / 2;
        Merge(shape, left, -OnGrid(std::max(half, ColumnGap / 2 + left.Right)), top);
        Merge(shape, right, OnGrid(std::max(half, ColumnGap / 2 - right.Left)), top);
        return shape;
    }

    // The helper nodes that end the body and lead back to the header, in the order the link
    // passes them; at most two, which is all a link round the side needs.
    std::vector<int32_t> ReturnNodes(Sequence& body, int32_t header) const {
        std::vector<int32_t> nodes;
        int32_t leadsTo = header;
        while (nodes.size() < 2 && !body.empty()) {
            const auto* last = std::get_if<BlockCode>(&body.back().Part);
            if (!last || Placed[static_cast<size_t>(last->Block)] ||
                Chart[last->Block].Kind != bkNode || Chart[last->Block].Next != leadsTo) {
                break;
            }
            leadsTo = last->Block;
            nodes.insert(nodes.begin(), last->Block);
            body.pop_back();
        }
        return nodes;
    }

    void PutNode(Shape& shape, int32_t node, int64_t centreX, int64_t centreY) {
        Shape point = Block(node);
        Merge(shape, point, centreX, std::max<int64_t>(0, centreY - Chart[node].Height / 2));
    }

    // The test on the axis below what runs before it; the body beside the test, on the side of
    // the exit that stays in the loop. The body's closing nodes carry the link back: two run
    // down a lane outside the body and back in above it; one waits in a lane at the header's
    // height, with the block that leads to it at the lane's foot.
    Shape Loop(const LoopCode& code) {
        Shape shape = Column(code.Before);
        if (code.ExitBlock == 0) {
            StackBelow(shape, Column(code.After));
            return shape;
        }
        const int64_t testTop = shape.Empty() ? 0 : shape.Height + RowGap;
        Merge(shape, Block(code.ExitBlock), 0, testTop);
        if (shape.Empty()) {
            return shape;
        }
        const TBlock& test = Chart[code.ExitBlock];
        const int32_t header = shape.Blocks.front().Block;
        const bool nextStaysInside =
            std::binary_search(code.Blocks.begin(), code.Blocks.end(), test.Next);
        const LoopFrame frame{nextStaysInside ? -1 : 1,
                              testTop,
                              shape.Blocks.front().Top + Chart[header].Height / 2,
                              test.Width - test.Width / 2,
                              test.Height,
                              header == code.ExitBlock};
        Sequence body = code.After;
        const std::vector<int32_t> returns = ReturnNodes(body, header);
        if (returns.size() == 1) {
            BackThroughOneNode(shape, frame, body, returns.front());
            return shape;
        }
        const Shape inside = Column(body);
        Merge(shape, inside, Beside(frame.Side, frame.TestHalf + ColumnGap, inside), testTop);
        if (returns.size() == 2) {
            const int64_t lane = frame.Side * OnGrid(Reach(shape, frame.Side) + ColumnGap / 2);
            const int64_t low =
                inside.Empty() ? testTop + frame.TestHeight / 2 : testTop + inside.Height + RowGap;
            PutNode(shape, returns.front(), lane, low);
            PutNode(shape, returns.back(), lane, frame.HeaderMiddle);
        }
        return shape;
    }

    struct LoopFrame {
        int64_t Side = 1; // where the body goes: +1 right, -1 left
        int64_t TestTop = 0;
        int64_t HeaderMiddle = 0;
        int64_t TestHalf = 0;
        int64_t TestHeight = 0;
        bool TestIsHeader = false;
    };

    // The axis for a part whose inner edge keeps this distance from the loop's axis.
    static int64_t Beside(int64_t side, int64_t distance, const Shape& part) {
        return side * OnGrid(distance + Reach(part, -side));
    }

    // The lane goes between the test and the body when the block that leads to the node is
    // reached from a branch or a loop, whose exits leave toward the test; else outside the body.
    void BackThroughOneNode(Shape& shape, const LoopFrame& frame, Sequence& body, int32_t node) {
        int32_t tail = 0;
        if (!body.empty()) {
            if (const auto* last = std::get_if<BlockCode>(&body.back().Part)) {
                tail = last->Block;
                body.pop_back();
            }
        }
        const bool inner =
            tail == 0 || (!body.empty() && !std::holds_alternative<BlockCode>(body.back().Part));
        const int64_t laneHalf = std::max(Chart[node].Width, tail ? Chart[tail].Width : 0) / 2;
        int64_t bodyTop = frame.TestTop;
        if (inner && frame.TestIsHeader) {
            // The node waits at the test's middle: the link into the body passes below it.
            bodyTop += frame.TestHeight / 2 + RowGap;
        }
        const Shape rest = Column(body);
        int64_t lane = 0;
        if (inner) {
            lane = OnGrid(Reach(shape, frame.Side) + ColumnGap / 2 + laneHalf);
            Merge(shape, rest, Beside(frame.Side, lane + laneHalf + ColumnGap / 2, rest), bodyTop);
        } else {
            Merge(shape, rest, Beside(frame.Side, frame.TestHalf + ColumnGap, rest), bodyTop);
            lane = OnGrid(Reach(shape, frame.Side) + ColumnGap / 2 + laneHalf);
        }
        PutNode(shape, node, frame.Side * lane, frame.HeaderMiddle);
        if (tail != 0) {
            const int64_t foot = rest.Empty() ? frame.TestTop : bodyTop + rest.Height + RowGap;
            Merge(shape, Block(tail), frame.Side * lane, foot);
        }
    }

    // What the analysis could not structure keeps the order it was drawn in.
    Shape Unstructured(const StateCode& code) {
        std::vector<int32_t> blocks;
        for (const StateCode::Step& step : code.Steps) {
            blocks.push_back(step.Block);
        }
        std::stable_sort(blocks.begin(), blocks.end(), [&](int32_t one, int32_t other) {
            return ReadsBefore(Chart[one], Chart[other]);
        });
        return LayOutColumn(Chart, blocks, Placed);
    }
};

} // namespace

void StackBelow(Shape& shape, const Shape& part) {
    Merge(shape, part, 0, shape.Empty() ? 0 : shape.Height + RowGap);
}

Shape LayOutColumn(const Flowchart& chart, const std::vector<int32_t>& blocks,
                   std::vector<bool>& placed) {
    Layout layout(chart, placed);
    Shape column;
    for (const int32_t block : blocks) {
        StackBelow(column, layout.Block(block));
    }
    return column;
}

Shape LayOutStructure(const Flowchart& chart, const Sequence& structure,
                      std::vector<bool>& placed) {
    return Layout(chart, placed).Column(structure);
}
