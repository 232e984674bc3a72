/*
 * Checks what choosing a block tool does when exactly one block is selected: a new block is
 * inserted after it and linked into its chain. InsertionBench lays out four fixed blocks. Each
 * case sets links, selects a block by clicking it, and chooses a tool. It then checks the new
 * block's rectangle, the links of A, B and D, where B ends up, and the selection and tool mode. It
 * also checks that a single Undo restores the chart. Other tests cover Koniec, nodes, which kinds
 * open for typing, and the states in which the tool waits for a click instead.
 */
#include "FakeEditorHost.h"
#include "core/AlgFile.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Links = std::vector<std::pair<int32_t, int32_t>>;

// Processing block A with B close below it, decision D and Koniec E beside them.
constexpr int32_t A = 1, B = 2, D = 3, E = 4, Added = 5;

// Blocks are added in A, B, D, E order, so their numbers are 1 to 4. The decision is 40 wide and
// the others 60, and all are 40 high. Only Left, Top and Kind of each listed TBlock reach Add.
struct InsertionBench : EditorBench {
    InsertionBench() {
        for (const TBlock& block : {TBlock{.Left = 100, .Top = 100, .Kind = bkProcess},
                                    TBlock{.Left = 100, .Top = 200, .Kind = bkProcess},
                                    TBlock{.Left = 300, .Top = 100, .Kind = bkDecision},
                                    TBlock{.Left = 500, .Top = 100, .Kind = bkEnd}}) {
            Add(block.Kind, block.Left, block.Top, block.Kind == bkDecision ? 40 : 60, 40);
        }
    }
    // Selects through a real click at the block's centre. For example, B at (100, 200) with size
    // 60 by 40 is clicked at (130, 220).
    void Select(int32_t block) {
        const TBlock& b = Chart()[block];
        Click(b.Left + b.Width / 2, b.Top + b.Height / 2);
    }
};

// Before and After hold one (Next, NextAlt) pair for each of A, B and D, in that order. Grid is
// the view's grid step for the case.
struct AfterCase {
    const char* Name;
    int32_t Grid;
    int32_t Selected;
    Links Before;  // Next and NextAlt of A, B, D
    // The worked numbers come from the cases. Below B: left 100 + (60 − 50) / 2 = 105 and top 200
    // + 40 + 40 = 280. With grid 25 the gap grows to 50, which gives 290. Beside D: top 100 + (40
    // − 50) / 2 = 95.
    Rect Expected; // the new block: Left, Top, Width, Height
    Links After;
    // In the chain case B moves from 200 to 290, which is down by 90, the new block's height plus
    // the 40 gap.
    int32_t BTop; // where B ends up
};

TEST(LinkedInsertionTest, ToolWithABlockSelectedInsertsAfterIt) {
    const Links none{{0, 0}, {0, 0}, {0, 0}};
    // The new block is 50 by 50; the gap is 40, or whole grid steps of at least that.
    const AfterCase cases[] = {
        {"below, centred", 1, B, none, {105, 280, 50, 50}, {{0, 0}, {Added, 0}, {0, 0}}, 200},
        {"gap on the grid", 25, B, none, {105, 290, 50, 50}, {{0, 0}, {Added, 0}, {0, 0}}, 200},
        {"into a chain, pushing what it covers",
         1,
         A,
         {{B, 0}, {0, 0}, {0, 0}},
         {105, 180, 50, 50},
         {{Added, 0}, {0, 0}, {0, 0}},
         290},
        {"decision: Next free, below",
         1,
         D,
         none,
         {295, 180, 50, 50},
         {{0, 0}, {0, 0}, {Added, 0}},
         200},
        {"decision: Next taken, beside on NextAlt's side",
         1,
         D,
         {{0, 0}, {0, 0}, {B, 0}},
         {420, 95, 50, 50},
         {{0, 0}, {0, 0}, {B, Added}},
         200},
        {"decision: both taken, into Next's chain",
         1,
         D,
         {{0, 0}, {0, 0}, {B, A}},
         {295, 180, 50, 50},
         {{0, 0}, {0, 0}, {Added, A}},
         200},
    };
    for (const AfterCase& c : cases) {
        InsertionBench bench;
        bench.View.GridStep = c.Grid;
        for (int32_t block : {A, B, D}) {
            // Every case sets all three blocks' links before selecting, so an earlier case cannot
            // leak into a later one.
            const auto& [next, alt] = c.Before[static_cast<size_t>(block == D ? 2 : block - 1)];
            bench.SetLinks(block, next, alt);
        }
        bench.Select(c.Selected);
        // The encoded chart taken before the tool acts is compared after one Undo. This proves
        // that the insertion and the relinking form a single undo step.
        const std::vector<uint8_t> before = EncodeAlgBytes(bench.Chart());
        // Read before the tool runs, so the new block can be shown to inherit the selected block's
        // old Next.
        const int32_t oldNext = bench.Chart()[c.Selected].Next;

        bench.Tools.ChooseTool(bkProcess);

        ASSERT_EQ(bench.Chart().Count(), Added) << c.Name;
        const TBlock& added = bench.Chart()[Added];
        EXPECT_EQ((Rect{added.Left, added.Top, added.Width, added.Height}), c.Expected) << c.Name;
        Links after;
        for (int32_t block : {A, B, D}) {
            after.emplace_back(bench.Chart()[block].Next, bench.Chart()[block].NextAlt);
        }
        EXPECT_EQ(after, c.After) << c.Name;
        // The case where the block goes beside the decision is recognised by D's expected NextAlt
        // pointing at the new block. There the new block starts with Next 0.
        const bool besideDecision = c.After[2].second == Added;
        EXPECT_EQ(added.Next, besideDecision ? 0 : oldNext) << c.Name << ": carries the old link";
        EXPECT_EQ(bench.Chart()[B].Top, c.BTop) << c.Name;
        // After insertion the new block is selected, and the tool falls back to selection both in
        // state and on the host's toolbar.
        EXPECT_EQ(bench.State.SelectedBlock, Added) << c.Name;
        EXPECT_EQ(bench.State.ToolMode, tmSelect) << c.Name;
        EXPECT_EQ(bench.Host.ToolsShown.back(), tmSelect) << c.Name;

        EXPECT_EQ(bench.Document.UndoName(), "wstawienie bloku") << c.Name;
        bench.Document.Undo();
        EXPECT_EQ(EncodeAlgBytes(bench.Chart()), before) << c.Name << ": one step";
    }
}

// E is a Koniec block, so nothing is linked from it. The new block is only placed below it: top
// 100 + 40 + 40 = 180 and left 500 + (60 − 50) / 2 = 505. No message is shown.
TEST(LinkedInsertionTest, AfterKoniecTheBlockIsOnlyPlaced) {
    InsertionBench bench;
    bench.Select(E);
    bench.Tools.ChooseTool(bkEnd);
    ASSERT_EQ(bench.Chart().Count(), Added);
    EXPECT_EQ(bench.Chart()[E].Next, 0);
    EXPECT_EQ(bench.Chart()[Added].Top, 180);
    EXPECT_EQ(bench.Chart()[Added].Left, 505);
    EXPECT_EQ(bench.State.SelectedBlock, Added);
    EXPECT_TRUE(bench.Host.Messages.empty());
}

// A 10-by-10 node at top 170 sits in the A→node→B chain. The new block at 180 spans 180 to 230,
// and the node must end up at or below 230. The links become A→new→node.
TEST(LinkedInsertionTest, ANodeJustAboveTheNewBlockMovesDownToo) {
    InsertionBench bench;
    // Computed before Add, so the node is 5 and the inserted block is 6.
    const int32_t node = bench.Chart().Count() + 1;
    bench.Add(bkNode, 125, 170, 10, 10);
    bench.SetLinks(A, node, 0);
    bench.SetLinks(node, B, 0);
    bench.Select(A);
    bench.Tools.ChooseTool(bkProcess);
    const TBlock& added = bench.Chart()[node + 1];
    EXPECT_EQ(added.Top, 180);
    EXPECT_GE(bench.Chart()[node].Top, added.Top + added.Height) << "not under the new block";
    EXPECT_EQ(bench.Chart()[A].Next, node + 1);
    EXPECT_EQ(added.Next, node);
}

// In chain A→B, an inserted Koniec takes A's Next but gets no Next of its own, so B drops out of
// the chain.
TEST(LinkedInsertionTest, KoniecPutIntoAChainEndsItThere) {
    InsertionBench bench;
    bench.SetLinks(A, B, 0);
    bench.Select(A);
    bench.Tools.ChooseTool(bkEnd);
    ASSERT_EQ(bench.Chart().Count(), Added);
    EXPECT_EQ(bench.Chart()[A].Next, Added);
    EXPECT_EQ(bench.Chart()[Added].Next, 0) << "Koniec leads nowhere";
}

// Only process, decision and input/output blocks open properties for typing. Every kind still has
// its properties shown, and only the node kind also shows nodes.
TEST(LinkedInsertionTest, OnlyBlocksWithATextOpenItForTyping) {
    const struct {
        int32_t Kind;
        int Opened;
    } cases[] = {{bkStart, 0}, {bkEnd, 0},      {bkProcess, 1},
                 {bkNode, 0},  {bkDecision, 1}, {bkInputOutput, 1}};
    for (const auto& c : cases) {
        InsertionBench bench;
        bench.Select(A);
        bench.Tools.ChooseTool(c.Kind);
        EXPECT_EQ(bench.Chart()[Added].Kind, c.Kind);
        EXPECT_EQ(bench.Host.PropertiesOpened, c.Opened) << c.Kind;
        EXPECT_EQ(bench.Host.ShownProperties.back().Kind, c.Kind);
        EXPECT_EQ(bench.Host.NodesShown, c.Kind == bkNode ? 1 : 0) << c.Kind;
    }
}

// In each of these states the chart keeps its 4 blocks and ToolMode stays on the chosen kind, so
// the next click places the block instead.
TEST(LinkedInsertionTest, WithoutOneSelectedBlockTheToolWaitsForAClick) {
    const struct {
        const char* Name;
        void (*Prepare)(InsertionBench&);
    } cases[] = {
        {"nothing selected", [](InsertionBench&) {}},
        {"a group", [](InsertionBench& b) { b.Drag(90, 90, 170, 250); }},
        {"a press in progress",
         [](InsertionBench& b) {
             b.Select(A);
             // Left unreleased, so the press is still in progress when the tool is chosen.
             b.Press(130, 120);
         }},
        {"a run",
         [](InsertionBench& b) {
             b.Select(A);
             b.Host.Run = true;
         }},
    };
    for (const auto& c : cases) {
        InsertionBench bench;
        c.Prepare(bench);
        bench.Tools.ChooseTool(bkProcess);
        EXPECT_EQ(bench.Chart().Count(), 4) << c.Name;
        EXPECT_EQ(bench.State.ToolMode, bkProcess) << c.Name;
    }
}

} // namespace
