/*
 * Tests the block commands on an EditorBench: deleting the selected block, centring marked blocks
 * on the group rectangle's middle lines, and replacing the chart with a starter template.
 * Summarise reduces a chart to each block's kind and two links, so whole charts compare as
 * vectors. DeleteCase and TemplateCase rows drive table loops, and each row gets a fresh bench.
 */
#include "editor/BlockCommands.h"

#include "FakeEditorHost.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Summary {
    // Links are block numbers counted from 1, and 0 means no link.
    int32_t Kind, Next, NextAlt;
    friend bool operator==(const Summary&, const Summary&) = default;
};

std::vector<Summary> Summarise(const Flowchart& chart) {
    std::vector<Summary> blocks;
    // Blocks are numbered 1 to Count inclusive.
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        blocks.push_back({chart[i].Kind, chart[i].Next, chart[i].NextAlt});
    }
    return blocks;
}

struct DeleteCase {
    const char* Name;
    std::vector<Summary> Before;
    int32_t Selected;
    bool Run;
    std::vector<Summary> After;
    int32_t SelectedAfter;
};

TEST(DeleteTest, RemovesTheSelectedBlockAndRenumbersLinks) {
    // Start goes to 2, 2 goes to 3, and the decision at 3 goes to 4 with its alternative exit back
    // to 1.
    const std::vector<Summary> chain{
        {bkStart, 2, 0}, {bkProcess, 3, 0}, {bkDecision, 4, 1}, {bkEnd, 0, 0}};
    // Deleting block 2 sets links into it to 0 (Start's Next) and shifts higher numbers down one,
    // so the decision's 4 becomes 3 and its 1 stays. During a run nothing changes and the
    // selection is kept.
    const DeleteCase cases[] = {
        {"only block", {{bkStart, 0, 0}}, 1, false, {}, 0},
        {"middle of a chain",
         chain,
         2,
         false,
         {{bkStart, 0, 0}, {bkDecision, 3, 1}, {bkEnd, 0, 0}},
         0},
        {"target of NextAlt",
         chain,
         1,
         false,
         {{bkProcess, 2, 0}, {bkDecision, 3, 0}, {bkEnd, 0, 0}},
         0},
        {"nothing selected", chain, 0, false, chain, 0},
        {"during a run", chain, 2, true, chain, 2},
    };
    for (const DeleteCase& c : cases) {
        EditorBench bench;
        for (const Summary& s : c.Before) {
            // Only kinds and links matter here, so position and size are all zero.
            bench.SetLinks(bench.Add(s.Kind, 0, 0, 0, 0), s.Next, s.NextAlt);
        }
        bench.State.SelectedBlock = c.Selected;
        bench.Host.Run = c.Run;
        DeleteSelectedBlock(bench.Context);
        EXPECT_EQ(Summarise(bench.Chart()), c.After) << c.Name;
        EXPECT_EQ(bench.State.SelectedBlock, c.SelectedAfter) << c.Name;
        // A delete happened exactly when the count fell, and only then must the document be
        // modified and the properties shown once.
        const bool deleted = c.After.size() != c.Before.size();
        EXPECT_EQ(bench.Document.Modified(), deleted) << c.Name;
        EXPECT_EQ(bench.Host.ShownProperties.size(), deleted ? 1u : 0u) << c.Name;
    }
}

TEST(DeleteTest, ASecondDeleteRemovesNothingMore) {
    EditorBench bench;
    for (int32_t kind : {bkStart, bkProcess, bkDecision, bkEnd}) {
        bench.Add(kind, 0, 0, 0, 0);
    }
    bench.State.SelectedBlock = 2;
    DeleteSelectedBlock(bench.Context);
    const std::vector<Summary> afterFirst{{bkStart, 0, 0}, {bkDecision, 0, 0}, {bkEnd, 0, 0}};
    EXPECT_EQ(Summarise(bench.Chart()), afterFirst);
    EXPECT_EQ(bench.State.SelectedBlock, 0);
    // The delete cleared the selection and told the host to disable Delete, so the second call
    // finds nothing to remove.
    EXPECT_EQ(bench.Host.DeleteEnabled, std::optional<bool>(false));
    DeleteSelectedBlock(bench.Context);
    EXPECT_EQ(Summarise(bench.Chart()), afterFirst);
}

TEST(CentringTest, MarkedBlocksMeetOnTheGroupsMiddleLine) {
    EditorBench bench;
    bench.Add(bkProcess, 0, 0, 40, 20);
    bench.Add(bkProcess, 50, 50, 60, 41);
    bench.Add(bkProcess, 7, 9, 80, 60);
    bench.Add(bkProcess, 3, 3, 30, 30);
    for (int32_t i = 1; i <= 3; ++i) {
        bench.Document.SetMarked(i, true);
    }
    bench.State.GroupRect = {100, 200, 300, 400};
    // The group rectangle's middle x is (100 + 300) / 2 = 200, so block 1, 40 wide, gets Left 200
    // - 20 = 180, and block 3, 80 wide, gets 160.
    CentreVertically(bench.Context);
    EXPECT_EQ(bench.Chart()[1].Left, 180);
    EXPECT_EQ(bench.Chart()[2].Left, 170);
    EXPECT_EQ(bench.Chart()[3].Left, 160);
    // The middle y is (200 + 400) / 2 = 300, and block 2's height 41 halves to 20, so its Top is
    // 280.
    CentreHorizontally(bench.Context);
    EXPECT_EQ(bench.Chart()[1].Top, 290);
    EXPECT_EQ(bench.Chart()[2].Top, 280);
    EXPECT_EQ(bench.Chart()[3].Top, 270);
    // Block 4 is not marked, so it keeps its place, and the group rectangle is left as it was.
    EXPECT_EQ((Point{bench.Chart()[4].Left, bench.Chart()[4].Top}), (Point{3, 3}));
    EXPECT_EQ(bench.State.GroupRect, (Rect{100, 200, 300, 400}));
    EXPECT_TRUE(bench.Document.Modified());
}

struct TemplateBlockCase {
    int32_t Kind;
    int32_t Top;
    int32_t Next;
    std::string Text;
};

struct TemplateCase {
    const char* Name;
    StarterTemplate Kind;
    std::vector<TemplateBlockCase> Blocks;
};

// Each kind its own width, odd ones included.
Size SizeByKind(const TBlock& block) {
    return {41 + 10 * block.Kind, 30};
}

TEST(TemplateTest, BuildsAFreshCentredFlowchart) {
    const TemplateCase cases[] = {
        {"Start - Koniec", StarterTemplate::StartEnd, {{bkStart, 40, 2, ""}, {bkEnd, 520, 0, ""}}},
        {"Start - ... - Koniec",
         StarterTemplate::StartProcessEnd,
         {{bkStart, 40, 3, ""}, {bkEnd, 520, 0, ""}, {bkProcess, 280, 2, " "}}},
        {"Start - We/Wy - Koniec",
         StarterTemplate::StartInputOutputEnd,
         {{bkStart, 40, 2, ""},
          {bkInputOutput, 120, 3, " "},
          {bkProcess, 280, 4, " "},
          {bkInputOutput, 440, 5, " "},
          {bkEnd, 520, 0, ""}}},
    };
    for (const TemplateCase& c : cases) {
        EditorBench bench;
        // Eight linked decisions with text fill the chart first, so the test shows the template
        // replaces all of them.
        for (int i = 0; i < 8; ++i) {
            const int32_t old = bench.Add(bkDecision, 5, 5, 50, 50);
            bench.SetLinks(old, 1, 2);
            bench.Document.SetText(old, "x=1");
        }
        bench.Sizes.Rule = SizeByKind;
        // A width of 1032 puts the middle line at 516, which every template block's Left + Width /
        // 2 must hit despite the odd widths.
        InsertTemplate(bench.Context, c.Kind, 1032, 700);
        // The template asks the host once for a new document before building.
        EXPECT_EQ(bench.Host.NewRequests, 1);
        ASSERT_EQ(bench.Chart().Count(), static_cast<int32_t>(c.Blocks.size())) << c.Name;
        for (int32_t i = 1; i <= bench.Chart().Count(); ++i) {
            const TBlock& b = bench.Chart()[i];
            const TemplateBlockCase& e = c.Blocks[static_cast<size_t>(i - 1)];
            EXPECT_EQ(b.Kind, e.Kind) << c.Name << " " << i;
            EXPECT_EQ(b.Top, e.Top) << c.Name << " " << i;
            EXPECT_EQ(b.Next, e.Next) << c.Name << " " << i;
            EXPECT_EQ(b.NextAlt, 0);
            EXPECT_EQ(b.AltIsYes, 0);
            EXPECT_EQ(b.TextBytes(), e.Text) << c.Name << " " << i;
            EXPECT_EQ(b.Left + b.Width / 2, 516) << c.Name << " " << i;
            EXPECT_EQ(b.Marked, 0);
        }
        EXPECT_TRUE(bench.Document.Modified());
    }
}

TEST(TemplateTest, CancelledNewChangesNothing) {
    EditorBench bench;
    bench.Add(bkProcess, 5, 5, 50, 50);
    // The host declines the new document, so the old chart, the unmodified flag and the notices
    // stay as they were.
    bench.Host.NewAnswer = false;
    const size_t noticesBefore = bench.Notices.size();
    InsertTemplate(bench.Context, StarterTemplate::StartEnd, 1032, 700);
    EXPECT_EQ(Summarise(bench.Chart()), (std::vector<Summary>{{bkProcess, 0, 0}}));
    EXPECT_FALSE(bench.Document.Modified());
    EXPECT_EQ(bench.Notices.size(), noticesBefore);
}

} // namespace
