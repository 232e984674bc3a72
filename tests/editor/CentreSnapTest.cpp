/*
 * Tests SnapToNeighbours. It pulls a dragged block's outline so its middle lines up with the
 * vertical or horizontal centre line of any block linked to it in either direction, when within
 * reach. It returns one guide from the snapped middle to the neighbour's middle for each line
 * snapped. The last test snaps through mouse events on an EditorBench, where the reach is six
 * screen pixels converted by the view scale and guides vanish on release.
 */
#include "editor/CentreSnap.h"

#include "FakeEditorHost.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A (middle 130, 120) links to B; C, unlinked, has its middle at (130, 420).
Flowchart SnapChart() {
    Flowchart chart;
    chart.Append() = TBlock{.Left = 100, .Top = 100, .Width = 60, .Height = 40, .Next = 2};
    chart.Append() = TBlock{.Left = 300, .Top = 300, .Width = 60, .Height = 40};
    chart.Append() = TBlock{.Left = 100, .Top = 400, .Width = 60, .Height = 40};
    return chart;
}

Rect Outline(Point middle) {
    // Every test block is 60 by 40, so the outline extends 30 each side horizontally and 20
    // vertically.
    return {middle.X - 30, middle.Y - 20, middle.X + 30, middle.Y + 20};
}

TEST(CentreSnapTest, MiddleSnapsToALinkedNeighboursCentreLineWithinReach) {
    // Middle x 136 is 6 from A's line at 130, exactly the reach, so it snaps, while 137 is 7 away
    // and does not. C is at 3 from its line yet stays put, because it is not linked to B.
    const struct {
        const char* Name;
        int32_t Block;
        Point Middle; // of the outline as dragged
        Point Snapped;
        std::vector<GuideLine> Guides;
    } cases[] = {
        {"within reach left", 2, {136, 260}, {130, 260}, {{{130, 260}, {130, 120}}}},
        {"within reach right", 2, {124, 260}, {130, 260}, {{{130, 260}, {130, 120}}}},
        {"out of reach", 2, {137, 260}, {137, 260}, {}},
        {"both lines",
         2,
         {134, 116},
         {130, 120},
         {{{130, 120}, {130, 120}}, {{130, 120}, {130, 120}}}},
        {"horizontal only", 2, {400, 125}, {400, 120}, {{{400, 120}, {130, 120}}}},
        {"from the other end of the link", 1, {333, 200}, {330, 200}, {{{330, 200}, {330, 320}}}},
        {"not to an unlinked block", 2, {300, 423}, {300, 423}, {}},
    };
    const Flowchart chart = SnapChart();
    for (const auto& c : cases) {
        // The reach of 6 is in drawing units.
        const SnappedOutline snapped = SnapToNeighbours(chart, c.Block, Outline(c.Middle), 6);
        EXPECT_EQ(snapped.Outline, Outline(c.Snapped)) << c.Name;
        EXPECT_EQ(snapped.Guides, c.Guides) << c.Name;
    }
}

TEST(CentreSnapTest, NearestNeighbourWins) {
    Flowchart chart = SnapChart();
    chart[3].Next = 2; // C's middle line x = 130 as A's; move C to x = 134
    chart[3].Left = 104;
    const SnappedOutline snapped = SnapToNeighbours(chart, 2, Outline({136, 260}), 6);
    // The drag at 136 is 2 from C's 134 and 6 from A's 130, so C's line wins.
    EXPECT_EQ(snapped.Outline, Outline({134, 260}));
}

// Six pixels of the screen: fewer drawing units when zoomed in.
TEST(CentreSnapTest, DraggedBlockSnapsWithinSixPixelsAndIsLeftThere) {
    const struct {
        double Scale;
        int32_t Offset; // drawing units right of A's middle line
        bool Snaps;
    } cases[] = {{100, 6, true}, {100, 7, false}, {200, 3, true}, {200, 4, false}, {50, 12, true}};
    for (const auto& c : cases) {
        EditorBench bench;
        bench.View.Scale = c.Scale;
        bench.Add(bkProcess, 100, 100, 60, 40);
        bench.Add(bkProcess, 300, 300, 60, 40);
        bench.SetLinks(1, 2, 0);
        const auto pixel = [&](int32_t units) {
            // Converts drawing units to pixels at a percentage scale: at 200, 3 units are 6 pixels
            // and snap, while 4 units are 8 pixels and do not.
            return static_cast<int32_t>(units * c.Scale / 100);
        };
        // The press lands on B's middle (330, 320) and the drag is sideways, keeping A's
        // horizontal line at 120 out of reach.
        bench.Press(pixel(330), pixel(320));
        bench.MoveTo(pixel(130 + c.Offset), pixel(320));
        EXPECT_EQ(bench.State.Guides.empty(), !c.Snaps) << c.Scale << " " << c.Offset;
        EXPECT_EQ(OverlayOf(bench.State, bench.Chart(), bench.View).Guides, bench.State.Guides);
        bench.Release(pixel(130 + c.Offset), pixel(320));
        // A snapped release leaves B's middle on 130, so its Left is 130 - 30 = 100.
        EXPECT_EQ(bench.Chart()[2].Left, c.Snaps ? 100 : 100 + c.Offset) << c.Scale;
        EXPECT_TRUE(bench.State.Guides.empty());
    }
}

} // namespace
