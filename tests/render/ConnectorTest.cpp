/*
 * Checks three drawing steps for connectors between blocks. ConnectorEnds picks the two points a
 * link joins from the blocks' boxes, the link (Next or NextAlt) and whether nodes are shown; it
 * also decides whether the line is plain, without an arrowhead. DrawnBox turns a stored block into
 * a box shifted by a given point and cut to DrawnCoordinateLimit. DrawConnector writes the
 * connector into a Picture as operations: either a straight line ending in an arrowhead, or a
 * right-angled line bent halfway.
 */
#include "render/Connector.h"

#include "core/Block.h"

#include <gtest/gtest.h>
#include <limits>
#include <variant>

namespace {

// s is the source box and d the destination; expected holds the start, the end and whether the
// connector is plain.
struct EndsCase {
    const char* name;
    BlockBox s, d;
    Link link;
    bool nodesShown;
    Connector expected;
};

// In "lower left" the vertical gap is 200-40=160 and the horizontal gap 200-50=150, so the larger
// vertical gap picks top to bottom: (25,200) to (225,40). A node 15 wide at 100 has its centre at
// 100+15/2=107 in integer division, and leaving it starts one lower, at 108.
TEST(ConnectorEnds, ByPositionAndKind) {
    const EndsCase cases[] = {
        {"above: bottom middle to top middle",
         {0, 0, 100, 40, bkProcess},
         {300, 100, 60, 40, bkProcess},
         Link::Next,
         true,
         {{50, 40}, {330, 100}}},
        {"lower left: vertical separation wins",
         {0, 200, 50, 40, bkProcess},
         {200, 0, 50, 40, bkProcess},
         Link::Next,
         true,
         {{25, 200}, {225, 40}}},
        {"right of: left middle to right middle",
         {300, 0, 50, 40, bkProcess},
         {0, 10, 50, 40, bkProcess},
         Link::Next,
         true,
         {{300, 20}, {50, 30}}},
        {"left of: right middle to left middle",
         {0, 0, 50, 40, bkProcess},
         {300, 10, 50, 40, bkProcess},
         Link::Next,
         true,
         {{50, 20}, {300, 30}}},
        {"overlapping: centre to centre",
         {0, 0, 100, 40, bkProcess},
         {50, 20, 100, 40, bkProcess},
         Link::Next,
         true,
         {{50, 20}, {100, 40}}},
        {"touching edges count as overlapping",
         {0, 0, 100, 40, bkProcess},
         {0, 40, 100, 40, bkProcess},
         Link::Next,
         true,
         {{50, 20}, {50, 60}}},
        {"input/output below its successor still leaves from its bottom",
         {0, 200, 100, 40, bkInputOutput},
         {0, 0, 100, 40, bkProcess},
         Link::Next,
         true,
         {{50, 240}, {50, 0}}},
        {"decision Next leaves from the left vertex",
         {0, 0, 72, 72, bkDecision},
         {0, 200, 100, 40, bkProcess},
         Link::Next,
         true,
         {{0, 36}, {50, 200}}},
        {"decision NextAlt leaves from the right vertex",
         {0, 0, 72, 72, bkDecision},
         {0, 200, 100, 40, bkProcess},
         Link::NextAlt,
         true,
         {{72, 36}, {50, 200}}},
        {"into a decision: its top vertex",
         {300, 0, 100, 40, bkProcess},
         {0, 10, 72, 72, bkDecision},
         Link::Next,
         true,
         {{300, 20}, {36, 10}}},
        {"into a shown node: its centre, with an arrowhead",
         {0, 0, 100, 40, bkProcess},
         {100, 100, 15, 15, bkNode},
         Link::Next,
         true,
         {{50, 40}, {107, 107}, false}},
        {"into a hidden node: its centre, plain",
         {0, 0, 100, 40, bkProcess},
         {100, 100, 15, 15, bkNode},
         Link::Next,
         false,
         {{50, 40}, {107, 107}, true}},
        {"out of a node: from the bottom of its 1 by 1 centre",
         {100, 100, 15, 15, bkNode},
         {0, 200, 100, 40, bkProcess},
         Link::Next,
         false,
         {{107, 108}, {50, 200}, false}},
    };
    // Each failure is tagged with its case name.
    for (const EndsCase& c : cases) {
        EXPECT_EQ(ConnectorEnds(c.s, c.d, c.link, c.nodesShown), c.expected) << c.name;
    }
}

// base is where the line stops and the arrowhead begins; first and second are the arrowhead's two
// other corners, beside end.
struct StraightCase {
    const char* name;
    Point start, end;
    Point base;
    Point first, second;
};

// The box is the block's place minus the shift, kept within ±DrawnCoordinateLimit, with width and
// height cut to what remains. In "as wide as 32 bits" the right edge is Min+Max=-1 and the left is
// cut to -L, so the width becomes L-1. In "past the right end" the box starts at L with width 0,
// with no 32-bit wraparound.
TEST(DrawnBox, ShiftedAsStoredWithinTheLimitAndCutAtIt) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t L = DrawnCoordinateLimit;
    const struct {
        const char* name;
        TBlock block;
        Point shift;
        BlockBox expected;
    } cases[] = {
        {"ordinary", {10, 20, 30, -40, bkProcess}, {0, 0}, {10, 20, 30, -40, bkProcess}},
        {"shifted", {10, 20, 30, 40, bkEnd}, {15, -5}, {-5, 25, 30, 40, bkEnd}},
        {"past the right end", {Max - 10, 0, 100, 50, bkNode}, {0, 0}, {L, 0, 0, 50, bkNode}},
        {"across the left limit", {-L - 100, 0, 200, 10}, {0, 0}, {-L, 0, 100, 10}},
        {"shifted by the far left", {Min, 0, Max, 10}, {Min, 0}, {0, 0, L, 10}},
        {"as wide as 32 bits", {Min, Min, Max, Max}, {0, 0}, {-L, -L, L - 1, L - 1}},
    };
    for (const auto& c : cases) {
        const BlockBox box = DrawnBox(c.block, c.shift);
        EXPECT_EQ((Rect{box.X, box.Y, box.W, box.H}),
                  (Rect{c.expected.X, c.expected.Y, c.expected.W, c.expected.H}))
            << c.name;
        EXPECT_EQ(box.Kind, c.expected.Kind) << c.name;
    }
}

TEST(DrawConnector, LineToTheBaseThenArrowhead) {
    const StraightCase cases[] = {
        {"down: base 13 above, corners 5 left and right",
         {50, 0},
         {50, 100},
         {50, 87},
         {45, 87},
         {55, 87}},
        {"right: corners above and below", {0, 50}, {100, 50}, {87, 50}, {87, 45}, {87, 55}},
        {"slanted, exact", {0, 0}, {60, 25}, {48, 20}, {46, 25}, {50, 15}},
        // Rounding the base before placing the corners would give (24, 12) and (26, 2).
        {"slanted, rounded only when drawn", {0, 0}, {37, 11}, {25, 7}, {23, 12}, {26, 3}},
    };
    // In "slanted, exact" the line (0,0)-(60,25) is 65 long, so 13 back from the end is exactly
    // (12,5) back, giving the base (48,20). The corners, 5 to either side across the line, round
    // to (46,25) and (50,15).
    for (const StraightCase& c : cases) {
        Picture picture;
        DrawConnector(picture, {c.start, c.end, false}, true);
        ASSERT_EQ(picture.Ops.size(), 3u) << c.name;
        EXPECT_EQ(std::get<MoveToOp>(picture.Ops[0]).To, c.start) << c.name;
        EXPECT_EQ(std::get<LineToOp>(picture.Ops[1]).To, c.base) << c.name;
        EXPECT_EQ(std::get<PolygonOp>(picture.Ops[2]).Points,
                  (std::vector<Point>{c.end, c.first, c.second}))
            << c.name;
    }
}

// With start and end equal the line has no direction, and not even the MoveTo is emitted.
TEST(DrawConnector, ZeroLengthDrawsNothing) {
    Picture picture;
    DrawConnector(picture, {{10, 10}, {10, 10}, false}, true);
    EXPECT_TRUE(picture.Ops.empty());
}

// A plain straight connector is the MoveTo plus one LineTo to the end itself, with no base and no
// arrowhead.
TEST(DrawConnector, PlainIsOneLine) {
    Picture picture;
    DrawConnector(picture, {{0, 0}, {30, 40}, true}, true);
    ASSERT_EQ(picture.Ops.size(), 2u);
    EXPECT_EQ(std::get<MoveToOp>(picture.Ops[0]).To, (Point{0, 0}));
    EXPECT_EQ(std::get<LineToOp>(picture.Ops[1]).To, (Point{30, 40}));
}

TEST(DrawConnector, OrthogonalBendsHalfwayWithoutArrowhead) {
    const struct {
        Point start, end;
        int32_t middle;
    } cases[] = {
        {{0, 0}, {100, 51}, 26}, // 25.5 rounds to even
        {{0, 49}, {80, 0}, 24},  // 24.5 rounds to even
        {{0, 10}, {80, 10}, 10},
    };
    for (const auto& c : cases) {
        for (const bool plain : {false, true}) {
            Picture picture;
            DrawConnector(picture, {c.start, c.end, plain}, false);
            ASSERT_EQ(picture.Ops.size(), 4u);
            EXPECT_EQ(std::get<MoveToOp>(picture.Ops[0]).To, c.start);
            EXPECT_EQ(std::get<LineToOp>(picture.Ops[1]).To, (Point{c.start.X, c.middle}));
            EXPECT_EQ(std::get<LineToOp>(picture.Ops[2]).To, (Point{c.end.X, c.middle}));
            EXPECT_EQ(std::get<LineToOp>(picture.Ops[3]).To, c.end);
        }
    }
}

} // namespace
