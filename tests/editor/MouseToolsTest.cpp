/*
 * Drives the editor's mouse tools through EditorBench and checks the results in the chart, the
 * editor state, the fake host's records and the document's modified flag. Covered are hit testing,
 * the conversion and snapping of presses, and the select tool's clicks, moves and status text.
 * Also covered are the insertion tool, rubber-band groups and their moves, popup insertion, double
 * clicks, mouse buttons and the magnifier, panning, and what is refused during a run. Several
 * tests place blocks or origins at the 32-bit limits to check that coordinates stop there instead
 * of wrapping.
 */
#include "FakeEditorHost.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Used to put blocks and view origins at the ends of the 32-bit range.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// Expected is the number of the block hit, or 0 for none.
struct HitCase {
    int32_t X, Y, Expected;
};

// Block 1 spans 10 to 110 by 10 to 60, and block 2 spans 60 to 160 by 30 to 80. A point on any
// edge misses, as (10, 30), (50, 10), (110, 20), (160, 50) and (100, 80) show, while (109, 29)
// still hits. At (80, 40), inside both, block 2 wins as the higher number.
TEST(BlockAtTest, StrictHitTestAndHighestNumberWins) {
    Flowchart chart;
    chart.Append() = TBlock{.Left = 10, .Top = 10, .Width = 100, .Height = 50};
    chart.Append() = TBlock{.Left = 60, .Top = 30, .Width = 100, .Height = 50};
    const HitCase cases[] = {
        {50, 30, 1},  {80, 40, 2},  {130, 70, 2}, {10, 30, 0}, {50, 10, 0},
        {110, 20, 0}, {160, 50, 0}, {100, 80, 0}, {0, 0, 0},   {109, 29, 1},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(BlockAt(chart, c.X, c.Y), c.Expected) << c.X << "," << c.Y;
    }
}

// Left + Width can pass Max here, and the hit is still found up to Max − 1. With Left = Min and
// Width = Max the right edge is −1, so (−2, −2) hits and (0, 0) misses.
TEST(BlockAtTest, BlocksReachingPastThe32BitEndsAreHitUpToThem) {
    const struct {
        TBlock Block;
        HitCase Hit;
    } cases[] = {
        {{.Left = Max - 100, .Top = Max - 100, .Width = Max, .Height = Max}, {Max - 1, Max - 1, 1}},
        {{.Left = Max - 100, .Top = 0, .Width = 200, .Height = 50}, {Max - 50, 25, 1}},
        {{.Left = Min, .Top = Min, .Width = Max, .Height = Max}, {-2, -2, 1}},
        {{.Left = Min, .Top = Min, .Width = Max, .Height = Max}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Flowchart chart;
        chart.Append() = c.Block;
        EXPECT_EQ(BlockAt(chart, c.Hit.X, c.Hit.Y), c.Hit.Expected) << c.Hit.X << "," << c.Hit.Y;
    }
}

// Scale 100 maps one client pixel to one drawing unit, and 200 halves them: 74, 88 becomes 37, 44,
// which snaps to 30, 40.
struct SnapCase {
    int32_t Grid;
    double Scale;
    int32_t OriginX;
    int32_t ClientX;
    int32_t ToolbarHeight;
    int32_t ClientY;
    Point Expected;
};

// The drawing point is the client point minus OriginX, and Y also loses the toolbar height. The
// point is then snapped toward zero. So 13 − 50 = −37 becomes −30, 0 − 7 = −7 becomes −5 on a grid
// of 5, and 44 − 30 = 14.
TEST(PressPointTest, PressIsConvertedAndSnappedTowardZero) {
    const SnapCase cases[] = {
        {10, 100, 0, 37, 0, 44, {30, 40}}, {10, 100, 50, 13, 0, 44, {-30, 40}},
        {1, 100, 0, 37, 0, 44, {37, 44}},  {5, 100, 7, 0, 0, 0, {-5, 0}},
        {10, 200, 0, 74, 0, 88, {30, 40}}, {1, 100, 0, 37, 30, 44, {37, 14}},
    };
    for (const SnapCase& c : cases) {
        EditorBench bench;
        bench.View.GridStep = c.Grid;
        bench.View.Scale = c.Scale;
        bench.View.OriginX = c.OriginX;
        // Built directly instead of using bench.Tools, so that a nonzero toolbar height can be
        // given.
        MouseTools tools(bench.Context, c.ToolbarHeight);
        tools.Press({c.ClientX, c.ClientY, MouseButton::Left, false, false});
        EXPECT_EQ((Point{bench.State.PressX, bench.State.PressY}), c.Expected) << c.ClientX;
        // The raw press keeps the unconverted client coordinates.
        EXPECT_EQ((Point{bench.State.RawPressX, bench.State.RawPressY}),
                  (Point{c.ClientX, c.ClientY}));
    }
}

// A block 5 wide is raised to width 10 by a mere click, and that change marks the document
// modified. The properties then shown carry the block's kind and text.
TEST(SelectToolTest, ClickRaisesSmallSizesAndMarksTheDocument) {
    EditorBench bench;
    const int32_t b = bench.Add(bkProcess, 100, 100, 5, 50);
    bench.Document.SetText(b, "a=1");
    bench.Document.SetModified(false);
    bench.Click(102, 125);
    const TBlock& block = bench.Chart()[b];
    EXPECT_EQ((Rect{block.Left, block.Top, block.Width, block.Height}), (Rect{100, 100, 10, 50}));
    EXPECT_TRUE(bench.Document.Modified());
    ASSERT_FALSE(bench.Host.ShownProperties.empty());
    EXPECT_EQ(bench.Host.ShownProperties.back(),
              (FakeEditorHost::Properties{bkProcess, "a=1", true}));
    EXPECT_EQ(bench.State.SelectedBlock, b);
}

// A click on a block of normal size, or a drag back to the starting point, changes nothing and so
// leaves the document unmodified.
TEST(SelectToolTest, PlainClickOrDragBackLeavesTheDocumentUnmodified) {
    EditorBench bench;
    const int32_t b = bench.Add(bkProcess, 100, 100, 60, 50);
    bench.Document.SetModified(false);
    bench.Click(120, 125);
    EXPECT_EQ(bench.State.SelectedBlock, b);
    EXPECT_FALSE(bench.Document.Modified());
    bench.Drag(120, 125, 120, 125);
    EXPECT_FALSE(bench.Document.Modified());
}

// The pointer moves 25, which is snapped to 20, so the block goes from 33 to 53 and keeps its
// offset of 3 from the grid. DragRect holds corners: 53 + 40 = 93 and 33 + 40 = 73.
TEST(SelectToolTest, MoveKeepsTheOffsetFromTheGrid) {
    EditorBench bench;
    bench.View.GridStep = 10;
    const int32_t b = bench.Add(bkProcess, 33, 33, 40, 40);
    bench.Press(50, 50);
    bench.MoveTo(75, 50);
    EXPECT_TRUE(bench.State.Dragging);
    EXPECT_EQ(bench.State.DragRect, (Rect{53, 33, 93, 73}));
    bench.Release(75, 50);
    EXPECT_EQ(bench.Chart()[b].Left, 53);
    EXPECT_EQ(bench.Chart()[b].Top, 33);
    EXPECT_FALSE(bench.State.Dragging);
    EXPECT_EQ(bench.State.MouseState, MouseHold::None);
}

struct StatusCase {
    int32_t Kind;
    int32_t X;
    const char* Status;
    bool DeleteEnabled;
};

// A press on a decision names two keys, one for each branch. A press on a process names one. A
// press at 300, beside the block, clears the status and disables the delete command.
TEST(SelectToolTest, PressSetsStatusAndDeleteCommand) {
    const StatusCase cases[] = {
        {bkDecision, 25,
         "Naciśnij CTRL (jeśli Fałsz) lub SHIFT (jeśli Prawda) i wskaż blok, do którego ma "
         "zostać podłączony zaznaczony obiekt.",
         true},
        {bkProcess, 25,
         "Naciśnij CTRL i wskaż blok, do którego ma zostać podłączony zaznaczony obiekt.", true},
        {bkProcess, 300, "", false},
    };
    for (const StatusCase& c : cases) {
        EditorBench bench;
        bench.Add(c.Kind, 0, 0, 50, 50);
        bench.Press(c.X, 25);
        EXPECT_EQ(bench.Host.Status, c.Status);
        EXPECT_EQ(bench.Host.DeleteEnabled, c.DeleteEnabled);
    }
}

struct InsertCase {
    const char* Name;
    Point From, To;
    Rect Expected; // Left, Top, Width, Height
};

// With grid 10 the press snaps to the new block's top-left corner, so (37, 44) becomes (30, 40).
// The size is the absolute drag distance with the press kept as the corner, so the up-left drag
// gives 70 by 80. Both dimensions have a minimum of 50, as the click and the 20-by-10 drag show.
// The new decision gets text " " and AltIsYes 1, and it is left unselected.
TEST(InsertToolTest, PressIsTheTopLeftCornerAndSizesHaveAMinimum) {
    const InsertCase cases[] = {
        {"click", {37, 44}, {37, 44}, {30, 40, 50, 50}},
        {"drag down-right", {200, 200}, {290, 260}, {200, 200, 90, 60}},
        {"drag up-left", {200, 200}, {130, 120}, {200, 200, 70, 80}},
        {"short drag", {200, 200}, {220, 190}, {200, 200, 50, 50}},
    };
    for (const InsertCase& c : cases) {
        EditorBench bench;
        bench.View.GridStep = 10;
        bench.Tools.ChooseTool(bkDecision);
        bench.Drag(c.From.X, c.From.Y, c.To.X, c.To.Y);
        ASSERT_EQ(bench.Chart().Count(), 1) << c.Name;
        const TBlock& b = bench.Chart()[1];
        EXPECT_EQ((Rect{b.Left, b.Top, b.Width, b.Height}), c.Expected) << c.Name;
        EXPECT_EQ(b.Kind, bkDecision);
        EXPECT_EQ(b.TextBytes(), " ");
        EXPECT_EQ(b.AltIsYes, 1);
        EXPECT_EQ(bench.State.SelectedBlock, 0);
        EXPECT_EQ(bench.State.ToolMode, tmSelect);
        EXPECT_EQ(bench.Host.ToolsShown.back(), tmSelect);
        EXPECT_TRUE(bench.Document.Modified());
    }
}

// ToolsShown records every chosen tool in order, while only the node tool bumps NodesShown.
TEST(InsertToolTest, NodeToolShowsNodes) {
    EditorBench bench;
    bench.Tools.ChooseTool(bkProcess);
    EXPECT_EQ(bench.Host.NodesShown, 0);
    bench.Tools.ChooseTool(bkNode);
    EXPECT_EQ(bench.Host.NodesShown, 1);
    EXPECT_EQ(bench.Host.ToolsShown, (std::vector<int32_t>{bkProcess, bkNode}));
    EXPECT_EQ(bench.State.ToolMode, bkNode);
}

struct BandCase {
    const char* Name;
    Point From, To;
    std::vector<int> Marked;
    int32_t GroupCount;
    bool GroupActive;
    int32_t Selected;
    bool CentringEnabled;
};

// Two small blocks side by side and a large one below them.
EditorBench& AddBandBlocks(EditorBench& bench) {
    bench.Add(bkProcess, 100, 100, 40, 40);
    bench.Add(bkProcess, 200, 100, 40, 40);
    bench.Add(bkProcess, 0, 300, 500, 200);
    return bench;
}

// Band (90, 90) to (250, 150), drawn in either direction, encloses blocks 1 and 2. A band crossing
// block 3 without reaching its corners at y 300 and 500 catches nothing. A band ending exactly on
// block 1's corner at 100 catches nothing either. One caught block becomes the selection instead
// of a group, and it leaves centring disabled.
TEST(RubberBandTest, CatchesBlocksByTheirCorners) {
    const BandCase cases[] = {
        {"two blocks", {90, 90}, {250, 150}, {1, 1, 0}, 2, 1, 0, true},
        {"drawn up-left", {250, 150}, {90, 90}, {1, 1, 0}, 2, 1, 0, true},
        {"across a large block", {-10, 350}, {510, 450}, {0, 0, 0}, 0, 0, 0, false},
        {"corner on the edge", {90, 90}, {100, 100}, {0, 0, 0}, 0, 0, 0, false},
        {"one block", {90, 90}, {150, 150}, {1, 0, 0}, 1, 0, 1, false},
    };
    for (const BandCase& c : cases) {
        EditorBench bench;
        AddBandBlocks(bench);
        bench.Drag(c.From.X, c.From.Y, c.To.X, c.To.Y);
        std::vector<int> marked;
        for (int32_t i = 1; i <= bench.Chart().Count(); ++i) {
            marked.push_back(bench.Chart()[i].Marked);
        }
        EXPECT_EQ(marked, c.Marked) << c.Name;
        EXPECT_EQ(bench.State.GroupCount, c.GroupCount) << c.Name;
        EXPECT_EQ(bench.State.GroupActive, c.GroupActive) << c.Name;
        EXPECT_EQ(bench.State.SelectedBlock, c.Selected) << c.Name;
        EXPECT_EQ(bench.Host.CentringEnabled, c.CentringEnabled) << c.Name;
        // A group is deleted whole; one caught block leaves the item as a band left it.
        EXPECT_EQ(bench.Host.DeleteEnabled, c.GroupActive) << c.Name;
        ASSERT_FALSE(bench.Host.ShownProperties.empty());
        // Properties are shown for the selected block's kind, or for bkNone when a group or
        // nothing is selected.
        EXPECT_EQ(bench.Host.ShownProperties.back().Kind, c.Selected ? bkProcess : bkNone);
    }
}

// Drawing unit Max - 200 at pixel 0: dragging 400 pixels right points past the end of 32 bits.
TEST(SelectToolTest, BlockDraggedPastTheEndOf32BitsStopsThere) {
    EditorBench bench;
    // A block 50 wide at Max − 100 lies at pixels 100 to 150. A 400-pixel drag would push its Left
    // past Max, and the test expects it to stop with Left + Width still within Max.
    bench.View.OriginX = 200 - Max;
    const int32_t b = bench.Add(bkProcess, Max - 100, 0, 50, 50);
    bench.Drag(125, 25, 525, 25);
    const TBlock& block = bench.Chart()[b];
    EXPECT_GT(block.Left, Max - 100);
    // The sum is taken in 64 bits so that the check itself cannot overflow.
    EXPECT_LE(int64_t{block.Left} + block.Width, Max);
    EXPECT_EQ(block.Top, 0);
}

TEST(RubberBandTest, GroupRectEnclosesTheCaughtBlocks) {
    EditorBench bench;
    AddBandBlocks(bench);
    bench.Drag(90, 90, 250, 150);
    // GroupRect holds corners: from block 1's top-left (100, 100) to block 2's bottom-right (240,
    // 140).
    EXPECT_EQ(bench.State.GroupRect, (Rect{100, 100, 240, 140}));
}

struct GroupMoveCase {
    Point From, To;
    Point Offset;
};

// The grid is set only after the band, so it affects just the move. A move of (27, 13) gives (20,
// 10), but (−27, −24) gives (−30, −30), so the offset is not truncated toward zero. Block 3 is
// unmarked and stays put, and the group stays active and marked.
TEST(GroupMoveTest, MarkedBlocksMoveBySnappedOffset) {
    const GroupMoveCase cases[] = {
        {{150, 120}, {150, 120}, {0, 0}},
        {{150, 120}, {177, 133}, {20, 10}},
        {{150, 120}, {123, 96}, {-30, -30}},
    };
    for (const GroupMoveCase& c : cases) {
        EditorBench bench;
        AddBandBlocks(bench);
        bench.Drag(90, 90, 250, 150);
        bench.View.GridStep = 10;
        bench.Drag(c.From.X, c.From.Y, c.To.X, c.To.Y);
        EXPECT_EQ(bench.Chart()[1].Left, 100 + c.Offset.X);
        EXPECT_EQ(bench.Chart()[1].Top, 100 + c.Offset.Y);
        EXPECT_EQ(bench.Chart()[2].Left, 200 + c.Offset.X);
        EXPECT_EQ(bench.Chart()[3].Left, 0);
        EXPECT_EQ(bench.State.GroupRect,
                  (Rect{100 + c.Offset.X, 100 + c.Offset.Y, 240 + c.Offset.X, 140 + c.Offset.Y}));
        EXPECT_TRUE(bench.State.GroupActive);
        EXPECT_EQ(bench.State.MouseState, MouseHold::None);
        EXPECT_EQ(bench.Chart()[1].Marked, 1);
    }
}

// Clicking block 3, outside the group, ends the group, unmarks its blocks and selects block 3.
TEST(GroupMoveTest, ClickOnABlockEndsTheGroup) {
    EditorBench bench;
    AddBandBlocks(bench);
    bench.Drag(90, 90, 250, 150);
    bench.Click(250, 400);
    EXPECT_FALSE(bench.State.GroupActive);
    EXPECT_EQ(bench.State.SelectedBlock, 3);
    EXPECT_EQ(bench.Chart()[1].Marked, 0);
    EXPECT_EQ(bench.Chart()[2].Marked, 0);
}

// The popup is placed at the client point (11, 11). The block is inserted at the drawing point
// recorded by the press (13, 13) with the default size 50. The tool returns to selection.
TEST(InsertPopupTest, InsertsAtTheDoubleClickedPointEvenWhereThePixelsRound) {
    EditorBench bench;
    bench.View.Scale = 75;
    bench.View.OriginX = 1;
    bench.View.OriginY = 1;
    bench.Click(11, 11); // drawing (13, 13)
    bench.Tools.DoubleClick({11, 11, MouseButton::Left, false, false});
    EXPECT_EQ(bench.Host.PopupAt, (Point{11, 11}));
    bench.Tools.InsertFromPopup(bkInputOutput);
    ASSERT_EQ(bench.Chart().Count(), 1);
    const TBlock& b = bench.Chart()[1];
    EXPECT_EQ((Rect{b.Left, b.Top, b.Width, b.Height}), (Rect{13, 13, 50, 50}));
    EXPECT_EQ(b.Kind, bkInputOutput);
    EXPECT_EQ(bench.State.ToolMode, tmSelect);
    EXPECT_EQ(bench.Host.NodesShown, 0);
}

// The double press at (150, 120) falls inside block 1 of the active group. The popup insert leaves
// the chart and group unchanged, and ToolMode stays bkProcess.
TEST(InsertPopupTest, InsideAnActiveGroupInsertsNothing) {
    EditorBench bench;
    AddBandBlocks(bench);
    bench.Drag(90, 90, 250, 150);
    bench.Click(150, 120);
    bench.Tools.InsertFromPopup(bkProcess);
    EXPECT_EQ(bench.Chart().Count(), 3);
    EXPECT_EQ(bench.Chart()[1].Left, 100);
    EXPECT_EQ(bench.State.ToolMode, bkProcess);
    EXPECT_TRUE(bench.State.GroupActive);
}

// The click inserts the one block, and the double click that follows opens the popup without a
// second insertion or the properties dialog.
TEST(DoubleClickTest, InsertionToolInsertsThenOpensThePopup) {
    EditorBench bench;
    bench.Tools.ChooseTool(bkProcess);
    bench.Click(300, 300);
    bench.Tools.DoubleClick({300, 300, MouseButton::Left, false, false});
    EXPECT_EQ(bench.Chart().Count(), 1);
    EXPECT_EQ(bench.Host.PopupAt, (Point{300, 300}));
    EXPECT_EQ(bench.Host.PropertiesOpened, 0);
}

TEST(DoubleClickTest, OnABlockOpensItsProperties) {
    EditorBench bench;
    bench.Add(bkProcess, 0, 0, 50, 50);
    bench.Click(25, 25);
    bench.Tools.DoubleClick({25, 25, MouseButton::Left, false, false});
    EXPECT_EQ(bench.Host.PropertiesOpened, 1);
    EXPECT_FALSE(bench.Host.PopupAt);
}

struct ButtonCase {
    const char* Name;
    MouseButton Button;
    bool WithBlock;
    bool LeftHeld;
    bool Magnifier;
    int32_t Selected;
};

// The middle button selects like the left one. The right button selects nothing and opens the
// magnifier at the press point, but only over a non-empty chart and while the left button is not
// held.
TEST(ButtonTest, MiddleActsAsLeftAndRightOnlyOpensTheMagnifier) {
    const ButtonCase cases[] = {
        {"left", MouseButton::Left, true, false, false, 1},
        {"middle", MouseButton::Middle, true, false, false, 1},
        {"right", MouseButton::Right, true, false, true, 0},
        {"right on an empty flowchart", MouseButton::Right, false, false, false, 0},
        {"right with the left held", MouseButton::Right, true, true, false, 0},
    };
    for (const ButtonCase& c : cases) {
        EditorBench bench;
        if (c.WithBlock) {
            bench.Add(bkProcess, 0, 0, 50, 50);
        }
        if (c.LeftHeld) {
            bench.Press(300, 300);
        }
        bench.Press(25, 25, false, false, c.Button);
        EXPECT_EQ(bench.Host.Magnifier, c.Magnifier) << c.Name;
        EXPECT_EQ(bench.State.SelectedBlock, c.Selected) << c.Name;
        if (c.Magnifier) {
            EXPECT_EQ(bench.Host.MagnifierAt, (Point{25, 25}));
        }
    }
}

// A left press while the magnifier is open starts no hold. The release then closes the magnifier
// once, without selecting or modifying anything.
TEST(ButtonTest, ReleaseClosesTheMagnifierAndPressesWaitForIt) {
    EditorBench bench;
    bench.Add(bkProcess, 0, 0, 50, 50);
    bench.Press(25, 25, false, false, MouseButton::Right);
    bench.Press(25, 25);
    EXPECT_EQ(bench.State.MouseState, MouseHold::None);
    bench.Release(25, 25);
    EXPECT_FALSE(bench.Host.Magnifier);
    EXPECT_EQ(bench.Host.MagnifierHidden, 1);
    EXPECT_EQ(bench.State.SelectedBlock, 0);
    EXPECT_FALSE(bench.Document.Modified());
}

// The press at (37, 37) and the move to (67, 27) shift the origin by the pointer's movement,
// giving (30, −10). Only a View change is announced, the document stays unmodified, and the pan
// tool stays active after release.
TEST(PanToolTest, GrabbedPointFollowsThePointerWithoutModifying) {
    EditorBench bench;
    bench.Add(bkProcess, 20, 40, 100, 50);
    bench.View.GridStep = 10;
    bench.Tools.ChooseTool(tmPan);
    bench.Press(37, 37);
    bench.MoveTo(67, 27);
    EXPECT_EQ(bench.View.OriginX, 30);
    EXPECT_EQ(bench.View.OriginY, -10);
    EXPECT_EQ(bench.View.ExtentWidth, 100);
    EXPECT_FALSE(bench.Document.Modified());
    EXPECT_EQ(bench.Notices.back(), ChangeSet(Change::View));
    bench.Release(67, 27);
    EXPECT_EQ(bench.State.MouseState, MouseHold::None);
    EXPECT_EQ(bench.State.ToolMode, tmPan);
}

// Max − 10 + 100 would overflow, so OriginX is held at Max.
TEST(PanToolTest, OriginStopsAtTheEndOf32Bits) {
    EditorBench bench;
    bench.View.OriginX = Max - 10;
    bench.Tools.ChooseTool(tmPan);
    bench.Press(0, 0);
    bench.MoveTo(100, 0);
    EXPECT_EQ(bench.View.OriginX, Max);
}

// During a run, dragging a block and double-clicking it leave the chart, the selection and the
// notices unchanged and produce one blink. A pan then still moves the origin by 10 and announces
// one View change.
TEST(RunTest, OnlyPanningWorksDuringARun) {
    EditorBench bench;
    bench.Add(bkProcess, 0, 0, 50, 50);
    const size_t noticesBefore = bench.Notices.size();
    bench.Host.Run = true;
    bench.Drag(25, 25, 125, 125);
    bench.Tools.DoubleClick({25, 25, MouseButton::Left, false, false});
    EXPECT_EQ(bench.Host.Blinks, 1);
    EXPECT_EQ(bench.State.SelectedBlock, 0);
    EXPECT_EQ(bench.State.MouseState, MouseHold::None);
    EXPECT_EQ(bench.Chart()[1].Left, 0);
    EXPECT_EQ(bench.Notices.size(), noticesBefore);
    EXPECT_FALSE(bench.Host.PopupAt);

    bench.Tools.ChooseTool(tmPan);
    bench.Drag(25, 25, 35, 25);
    EXPECT_EQ(bench.View.OriginX, 10);
    EXPECT_EQ(bench.Notices.size(), noticesBefore + 1);
    EXPECT_EQ(bench.Notices.back(), ChangeSet(Change::View));
}

} // namespace
