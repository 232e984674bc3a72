/*
 * Tests PressKey on an EditorBench. Arrow keys move the selected block or the marked group by grid
 * steps, each press as its own undoable geometry change. Tab cycles the selection in table order
 * and ends a group, Enter opens properties only for a single selected block, and Escape cancels a
 * mouse hold and clears the selection. While a run is active every key is refused with a blink of
 * the run notice, and while the mouse button is held every key but Escape does nothing. Choosing a
 * block never marks the document modified.
 */
#include "editor/KeyboardCommands.h"

#include "FakeEditorHost.h"
#include "editor/GroupSelection.h"
#include "editor/HistoryCommands.h"

#include <gtest/gtest.h>

namespace {

Point TopLeft(const EditorBench& bench, int32_t block) {
    return {bench.Chart()[block].Left, bench.Chart()[block].Top};
}

// PressKey's result is false for arrow moves and for Escape after a full click, and true when
// Escape cancels a held press.
bool Press(EditorBench& bench, EditorKey key, bool shift = false) {
    return PressKey(bench.Context, {key, shift});
}

TEST(ArrowKeysTest, MoveTheSelectedBlockByGridStepsEachAStepOfItsOwn) {
    const struct {
        int32_t Grid;
        EditorKey Key;
        bool Shift;
        Point To;
    } cases[] = {
        {1, EditorKey::Right, false, {101, 100}}, {1, EditorKey::Left, true, {90, 100}},
        {20, EditorKey::Up, false, {100, 80}},    {20, EditorKey::Down, true, {100, 300}},
        {5, EditorKey::Left, false, {95, 100}},
    };
    // Going by the cases, a key moves one grid step and Shift makes it ten: with grid 1,
    // Shift+Left goes from 100 to 90, and with grid 20, Shift+Down goes from 100 to 300.
    for (const auto& c : cases) {
        EditorBench bench;
        bench.View.GridStep = c.Grid;
        // A start block at the origin takes number 1, so the moved block is 2, and block 1 shows
        // what must stay put.
        bench.Add(bkStart, 0, 0, 40, 40);
        const int32_t b = bench.Add(bkProcess, 100, 100, 60, 40);
        // The click falls inside b, which spans 100 to 160 by 100 to 140, and selects it.
        bench.Click(130, 120);
        bench.Document.SetModified(false);
        EXPECT_FALSE(Press(bench, c.Key, c.Shift));
        EXPECT_EQ(TopLeft(bench, b), c.To) << c.Grid;
        EXPECT_EQ(bench.Document.UndoName(), "przesunięcie bloku");
        EXPECT_TRUE(bench.Document.Modified());
        // Only Geometry is noticed, and the bench's listener then updates the extent, whose bottom
        // is b's new top plus its height of 40 because b is the lowest block.
        EXPECT_EQ(bench.Notices.back(), ChangeSet(Change::Geometry));
        EXPECT_EQ(bench.View.ExtentMaxY, c.To.Y + 40) << "the extent follows";

        // A second press followed by one undo must land back on the first press's spot.
        Press(bench, c.Key, c.Shift);
        UndoStep(bench.Context);
        EXPECT_EQ(TopLeft(bench, b), c.To) << "one key, one step";
        UndoStep(bench.Context);
        EXPECT_EQ(TopLeft(bench, b), (Point{100, 100}));
        // Undo restores the selection as well as the position.
        EXPECT_EQ(bench.State.SelectedBlock, b);
        EXPECT_EQ(TopLeft(bench, 1), (Point{0, 0}));
    }
}

TEST(ArrowKeysTest, MoveTheGroupWithItsRectangle) {
    EditorBench bench;
    bench.View.GridStep = 5;
    const int32_t a = bench.Add(bkProcess, 100, 100, 60, 40);
    const int32_t b = bench.Add(bkProcess, 200, 150, 60, 40);
    const int32_t outside = bench.Add(bkProcess, 400, 400, 60, 40);
    MarkGroup(bench.Context, {a, b});
    const Rect group = bench.State.GroupRect;

    // With grid 5, Shift+Right moves the blocks and the group rectangle 50 and Up moves them 5.
    Press(bench, EditorKey::Right, true);
    Press(bench, EditorKey::Up);
    EXPECT_EQ(TopLeft(bench, a), (Point{150, 95}));
    EXPECT_EQ(TopLeft(bench, b), (Point{250, 145}));
    EXPECT_EQ(TopLeft(bench, outside), (Point{400, 400}));
    EXPECT_EQ(bench.State.GroupRect,
              (Rect{group.Left + 50, group.Top - 5, group.Right + 50, group.Bottom - 5}));
    EXPECT_EQ(bench.Document.UndoName(), "przesunięcie grupy");

    // The two presses were two steps; undoing both restores the rectangle and leaves the group
    // active.
    UndoStep(bench.Context);
    UndoStep(bench.Context);
    EXPECT_EQ(TopLeft(bench, a), (Point{100, 100}));
    EXPECT_EQ(TopLeft(bench, b), (Point{200, 150}));
    EXPECT_EQ(bench.State.GroupRect, group);
    EXPECT_TRUE(bench.State.GroupActive);
}

TEST(ArrowKeysTest, WithoutASelectionNothingMoves) {
    EditorBench bench;
    const int32_t b = bench.Add(bkProcess, 100, 100, 60, 40);
    Press(bench, EditorKey::Down);
    EXPECT_EQ(TopLeft(bench, b), (Point{100, 100}));
    EXPECT_FALSE(bench.Document.Modified());
}

TEST(TabKeyTest, SelectsInTableOrderAroundTheEnds) {
    const struct {
        int32_t Selected;
        bool Shift;
        int32_t Expected;
    } cases[] = {
        {0, false, 1}, {1, false, 2}, {3, false, 1}, {0, true, 3}, {1, true, 3}, {3, true, 2},
    };
    // A Selected of 0 means none: Tab then starts at block 1 and Shift+Tab at the last block, and
    // both wrap at the ends, so 3 goes to 1 and 1 with Shift goes to 3.
    for (const auto& c : cases) {
        EditorBench bench;
        // Three blocks stacked 100 apart; only the expected block gets text, so the shown
        // properties tell which block was chosen.
        for (int32_t i = 0; i < 3; ++i) {
            bench.Add(bkProcess, 100, 100 + 100 * i, 60, 40);
        }
        bench.Document.SetText(c.Expected, "x=1");
        // SetText marks the document modified; clearing the flag isolates the Tab press.
        bench.Document.SetModified(false);
        bench.State.SelectedBlock = c.Selected;
        Press(bench, EditorKey::Tab, c.Shift);
        EXPECT_EQ(bench.State.SelectedBlock, c.Expected) << c.Selected << c.Shift;
        ASSERT_FALSE(bench.Host.ShownProperties.empty());
        EXPECT_EQ(bench.Host.ShownProperties.back(),
                  (FakeEditorHost::Properties{bkProcess, "x=1", true}));
        EXPECT_EQ(bench.Host.DeleteEnabled, true);
        EXPECT_FALSE(bench.Document.Modified()) << "choosing is not a change";
    }
}

TEST(TabKeyTest, EndsTheGroup) {
    EditorBench bench;
    const int32_t a = bench.Add(bkProcess, 100, 100, 60, 40);
    const int32_t b = bench.Add(bkProcess, 200, 150, 60, 40);
    MarkGroup(bench.Context, {a, b});
    // From the group, Tab selects a, unmarks both blocks and disables centring, without changing
    // the document.
    Press(bench, EditorKey::Tab);
    EXPECT_FALSE(bench.State.GroupActive);
    EXPECT_EQ(bench.State.SelectedBlock, a);
    EXPECT_EQ(bench.Chart()[a].Marked, 0);
    EXPECT_EQ(bench.Chart()[b].Marked, 0);
    EXPECT_EQ(bench.Host.CentringEnabled, false);
    EXPECT_FALSE(bench.Document.Modified());
}

TEST(EnterKeyTest, OpensThePropertiesOfASelectedBlockOnly) {
    EditorBench bench;
    const int32_t a = bench.Add(bkProcess, 100, 100, 60, 40);
    const int32_t b = bench.Add(bkProcess, 200, 150, 60, 40);
    Press(bench, EditorKey::Enter);
    EXPECT_EQ(bench.Host.PropertiesOpened, 0);
    bench.Click(120, 120);
    Press(bench, EditorKey::Enter);
    EXPECT_EQ(bench.Host.PropertiesOpened, 1);
    // Once a group is marked, Enter opens nothing, even though a block was clicked before.
    MarkGroup(bench.Context, {a, b});
    Press(bench, EditorKey::Enter);
    EXPECT_EQ(bench.Host.PropertiesOpened, 1);
}

TEST(EscapeKeyTest, CancelsADragAndDropsTheSelection) {
    const struct {
        const char* Name;
        bool Group;
    } cases[] = {{"block", false}, {"group", true}};
    for (const auto& c : cases) {
        EditorBench bench;
        const int32_t a = bench.Add(bkProcess, 100, 100, 60, 40);
        const int32_t b = bench.Add(bkProcess, 200, 150, 60, 40);
        if (c.Group) {
            MarkGroup(bench.Context, {a, b});
        }
        const std::string steps = bench.Document.UndoName();
        // Pressing on a and moving 200 right and 100 down starts a drag.
        bench.Press(120, 120);
        bench.MoveTo(320, 220);
        ASSERT_TRUE(bench.State.Dragging) << c.Name;

        // Escape in the middle of a drag puts the blocks back, ends any group and clears the
        // selection, noticed as a Selection change alone and adding no undo step.
        EXPECT_TRUE(Press(bench, EditorKey::Escape)) << c.Name;
        EXPECT_EQ(bench.State.MouseState, MouseHold::None);
        EXPECT_FALSE(bench.State.Dragging);
        EXPECT_EQ(TopLeft(bench, a), (Point{100, 100}));
        EXPECT_EQ(TopLeft(bench, b), (Point{200, 150}));
        EXPECT_EQ(bench.State.SelectedBlock, 0);
        EXPECT_FALSE(bench.State.GroupActive);
        EXPECT_EQ(bench.Chart()[a].Marked + bench.Chart()[b].Marked, 0);
        EXPECT_EQ(bench.Host.ShownProperties.back(),
                  (FakeEditorHost::Properties{bkNone, "", false}));
        EXPECT_EQ(bench.Host.DeleteEnabled, false);
        EXPECT_EQ(bench.Notices.back(), ChangeSet(Change::Selection));
        EXPECT_EQ(bench.Document.UndoName(), steps) << "no step to take back";
    }
}

TEST(EscapeKeyTest, WithoutAPressLeavesNoReleaseToDrop) {
    EditorBench bench;
    bench.Add(bkProcess, 100, 100, 60, 40);
    bench.Click(120, 120);
    // After a full click no press is held, so Escape reports false but still clears the selection.
    EXPECT_FALSE(Press(bench, EditorKey::Escape));
    EXPECT_EQ(bench.State.SelectedBlock, 0);
}

TEST(KeysTest, WaitForTheRunAndForTheMouseButton) {
    const EditorKey keys[] = {EditorKey::Left, EditorKey::Right, EditorKey::Up,    EditorKey::Down,
                              EditorKey::Tab,  EditorKey::Enter, EditorKey::Escape};
    for (const EditorKey key : keys) {
        EditorBench bench;
        const int32_t b = bench.Add(bkProcess, 100, 100, 60, 40);
        bench.Add(bkProcess, 200, 150, 60, 40);
        bench.Click(120, 120);
        // With a run active, every key is refused with one blink and leaves the selection, the
        // position and the properties alone.
        bench.Host.Run = true;
        EXPECT_FALSE(Press(bench, key));
        EXPECT_EQ(bench.Host.Blinks, 1);
        EXPECT_EQ(bench.State.SelectedBlock, b);
        EXPECT_EQ(TopLeft(bench, b), (Point{100, 100}));
        EXPECT_EQ(bench.Host.PropertiesOpened, 0);

        bench.Host.Run = false;
        // With the button held, keys other than Escape must leave the hold, the selection and the
        // position in place; Escape is left out because it cancels a hold.
        bench.Press(120, 120);
        if (key != EditorKey::Escape) {
            Press(bench, key);
            EXPECT_EQ(bench.State.MouseState, MouseHold::Button);
            EXPECT_EQ(bench.State.SelectedBlock, b);
            EXPECT_EQ(TopLeft(bench, b), (Point{100, 100}));
            EXPECT_EQ(bench.Host.PropertiesOpened, 0);
        }
    }
}

} // namespace
