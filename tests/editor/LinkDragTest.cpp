/*
 * Tests dragging a link from a block's exit handle with the mouse tools. Hovering with the select
 * tool shows the handles of the block under the pointer. Pressing on a handle enters the Linking
 * hold, moving draws an arrow from the handle to the pointer, and releasing on a block makes the
 * same link a CTRL or SHIFT click would make. Releasing on empty space opens a linked insert
 * popup, and InsertAtDrop then adds a block spliced into the chain as one undo step. Releasing on
 * the source or on its handle counts as a click, and Escape drops the drag.
 */
#include "FakeEditorHost.h"
#include "core/AlgFile.h"
#include "editor/KeyboardCommands.h"
#include "editor/LinkRules.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Processing blocks A and B, one above the other, decision D beside A, Koniec E beside B.
// A's handle is at (130, 140), D's at (300, 120) for Next and (340, 120) for NextAlt.
constexpr int32_t A = 1, B = 2, D = 3, E = 4;
// A's handle is the middle of its bottom edge; D's handles are its left and right vertices, at
// half its height.
constexpr Point AHandle{130, 140}, DNextHandle{300, 120}, DAltHandle{340, 120};

struct LinkBench : EditorBench {
    LinkBench() {
        Add(bkProcess, 100, 100, 60, 40);
        Add(bkProcess, 100, 300, 60, 40);
        Add(bkDecision, 300, 100, 40, 40);
        Add(bkEnd, 300, 300, 60, 40);
    }
    // Integer middle of a block: for A, (130, 120).
    Point Middle(int32_t block) const {
        const TBlock& b = Chart()[block];
        return {b.Left + b.Width / 2, b.Top + b.Height / 2};
    }
    int32_t ShownHandles() const { return OverlayOf(State, Chart(), View).HandlesBlock; }
    // Comparing encoded bytes compares the whole chart, links included.
    std::vector<uint8_t> Bytes() const { return EncodeAlgBytes(Chart()); }
};

TEST(LinkDragTest, HoveringShowsTheHandlesOfTheBlockUnderThePointer) {
    const struct {
        const char* Name;
        Point At;
        int32_t Shown;
    } cases[] = {
        {"inside a block", {120, 110}, A},
        {"on a handle sticking out below", {130, 144}, A},
        {"on a decision's vertex, outside its square", {343, 121}, D},
        {"Koniec, which has none", {330, 320}, E},
        {"empty space", {200, 200}, 0},
        {"beside a handle, out of its reach", {130, 147}, 0},
    };
    // Going by the cases, a handle reaches 4 pixels below A's bottom edge but not 7, and D's
    // handle reaches 3 pixels past its vertex.
    for (const auto& c : cases) {
        LinkBench bench;
        bench.MoveTo(c.At.X, c.At.Y);
        EXPECT_EQ(bench.ShownHandles(), c.Shown) << c.Name;
        if (c.Shown != 0) {
            // Leave clears the shown handles, as when the pointer exits the work area.
            bench.Tools.Leave();
            EXPECT_EQ(bench.ShownHandles(), 0) << c.Name << ": left the work area";
        }
    }
}

TEST(LinkDragTest, HandlesShowOnlyToTheSelectToolWithNoGroupOrButton) {
    LinkBench bench;
    bench.MoveTo(120, 110);
    const size_t notices = bench.Notices.size();
    bench.MoveTo(125, 115);
    EXPECT_EQ(bench.Notices.size(), notices) << "moving within the block redraws nothing";
    // Any tool other than select hides the handles.
    bench.Tools.ChooseTool(bkProcess);
    EXPECT_EQ(bench.ShownHandles(), 0);
    bench.Tools.ChooseTool(tmSelect);
    // A held button hides them too.
    bench.Press(120, 110);
    EXPECT_EQ(bench.ShownHandles(), 0);
    bench.Release(120, 110);
    // A band from (90, 90) to (400, 160) marks A and D as a group, and an active group keeps the
    // handles hidden.
    bench.Drag(90, 90, 400, 160); // a band around A and D
    ASSERT_TRUE(bench.State.GroupActive);
    bench.MoveTo(120, 110);
    EXPECT_EQ(bench.ShownHandles(), 0);
}

struct SameLinkCase {
    const char* Name;
    int32_t From;
    Point Handle;
    bool Shift; // the keyed link's key: SHIFT, or CTRL
    int32_t To;
    int32_t BLinksTo; // B's Next before, to see a refusal
};

// Dragging from an exit and pressing with CTRL or SHIFT after selecting the block take the
// same path: the same bytes, messages, selection and undo step.
TEST(LinkDragTest, DraggedLinkIsTheKeyedLink) {
    // In the refused case B's Next already points to A, so a link from A to B is turned down as
    // two-way on both benches alike.
    const SameLinkCase cases[] = {
        {"next link", A, AHandle, false, B, 0},
        {"decision's Next", D, DNextHandle, false, B, 0},
        {"decision's NextAlt", D, DAltHandle, true, A, 0},
        {"refused both ways", A, AHandle, false, B, A},
    };
    for (const SameLinkCase& c : cases) {
        LinkBench dragged, keyed;
        for (LinkBench* bench : {&dragged, &keyed}) {
            bench->SetLinks(B, c.BLinksTo, 0);
        }
        // The target's middle serves both as the drag's drop point and as the keyed click.
        const Point to = dragged.Middle(c.To);
        dragged.Press(c.Handle.X, c.Handle.Y);
        EXPECT_EQ(dragged.State.MouseState, MouseHold::Linking) << c.Name;
        dragged.MoveTo(to.X, to.Y);
        const EditOverlay overlay = OverlayOf(dragged.State, dragged.Chart(), dragged.View);
        EXPECT_TRUE(overlay.LinkDragged) << c.Name;
        EXPECT_EQ(overlay.LinkArrow, (GuideLine{c.Handle, to})) << c.Name;
        dragged.Release(to.X, to.Y);

        const Point from = keyed.Middle(c.From);
        keyed.Click(from.X, from.Y);
        // The first click selects the source; the second holds CTRL unless the case asks for
        // SHIFT.
        keyed.Click(to.X, to.Y, !c.Shift, c.Shift);

        EXPECT_EQ(dragged.Bytes(), keyed.Bytes()) << c.Name;
        EXPECT_EQ(dragged.Host.Messages, keyed.Host.Messages) << c.Name;
        EXPECT_EQ(dragged.State.SelectedBlock, keyed.State.SelectedBlock) << c.Name;
        EXPECT_EQ(dragged.Document.UndoName(), keyed.Document.UndoName()) << c.Name;
        EXPECT_FALSE(dragged.Host.LinkedPopupAt) << c.Name;
        EXPECT_FALSE(OverlayOf(dragged.State, dragged.Chart(), dragged.View).LinkDragged);
    }
}

TEST(LinkDragTest, DroppedOnEmptySpaceInsertsALinkedBlockThereInOneStep) {
    LinkBench bench;
    // A's Next points to B, so the test can see the inserted block take A's link and lead on to B.
    bench.SetLinks(A, B, 0);
    const std::vector<uint8_t> before = bench.Bytes();
    bench.Press(AHandle.X, AHandle.Y);
    bench.MoveTo(500, 400);
    bench.Release(500, 400);
    // Dropping on empty space only records where the kind popup opens.
    EXPECT_EQ(bench.Host.LinkedPopupAt, (Point{500, 400}));
    EXPECT_EQ(bench.Chart().Count(), 4) << "nothing before the kind is chosen";

    bench.Tools.InsertAtDrop(bkInputOutput);
    ASSERT_EQ(bench.Chart().Count(), 5);
    const TBlock& added = bench.Chart()[5];
    EXPECT_EQ(added.Kind, bkInputOutput);
    // The new block is 50 by 50 and centred on the drop point: 500 and 400, each less 25.
    EXPECT_EQ((Rect{added.Left, added.Top, added.Width, added.Height}), (Rect{475, 375, 50, 50}));
    EXPECT_EQ(bench.Chart()[A].Next, 5);
    EXPECT_EQ(added.Next, B) << "it goes into the chain";
    EXPECT_EQ(bench.State.SelectedBlock, 5);
    EXPECT_EQ(bench.Host.ShownProperties.back().Kind, bkInputOutput);
    EXPECT_EQ(bench.Host.PropertiesOpened, 1) << "its text is ready for typing";

    EXPECT_EQ(bench.Document.UndoName(), "wstawienie bloku");
    // A single undo takes back both the insert and the relinking.
    bench.Document.Undo();
    EXPECT_EQ(bench.Bytes(), before);
    // After the undo the drop is spent, so a second InsertAtDrop adds nothing.
    bench.Tools.InsertAtDrop(bkProcess);
    EXPECT_EQ(bench.Bytes(), before) << "a drop inserts once";
}

TEST(LinkDragTest, DropOnTheSourceItsHandleOrEscapeCancels) {
    const struct {
        const char* Name;
        Point Drop;
        bool Escape;
        bool ReleaseDropped; // what PressKey tells the window
    } cases[] = {
        {"drop on the source", {120, 110}, false, false},
        {"a click on the handle", AHandle, false, false},
        {"escape over another block", {130, 320}, true, true},
    };
    // A drop on A's body and a release on its own handle both act as a click on A; Escape instead
    // clears the selection and reports the dropped release.
    for (const auto& c : cases) {
        LinkBench bench;
        const std::vector<uint8_t> before = bench.Bytes();
        bench.Press(AHandle.X, AHandle.Y);
        bench.MoveTo(c.Drop.X, c.Drop.Y);
        if (c.Escape) {
            EXPECT_EQ(PressKey(bench.Context, {EditorKey::Escape}), c.ReleaseDropped) << c.Name;
        } else {
            bench.Release(c.Drop.X, c.Drop.Y);
        }
        EXPECT_EQ(bench.State.MouseState, MouseHold::None) << c.Name;
        EXPECT_EQ(bench.State.SelectedBlock, c.Escape ? 0 : A) << c.Name << ": as a click";
        EXPECT_EQ(bench.Bytes(), before) << c.Name;
        EXPECT_FALSE(bench.Document.Modified()) << c.Name << ": no step";
        EXPECT_FALSE(bench.Host.LinkedPopupAt) << c.Name;
        EXPECT_FALSE(OverlayOf(bench.State, bench.Chart(), bench.View).LinkDragged) << c.Name;
    }
}

TEST(LinkDragTest, KeysOnAHandleKeepTheirLinks) {
    LinkBench bench;
    bench.Click(320, 120); // D
    // Three pixels above A's handle is still inside A and within the handle's reach, yet SHIFT
    // with D selected makes D's NextAlt link there instead of starting a link drag.
    bench.Click(AHandle.X, AHandle.Y - 3, false, true);
    EXPECT_EQ(bench.Chart()[D].NextAlt, A);
    EXPECT_EQ(bench.State.MouseState, MouseHold::None);
}

} // namespace
