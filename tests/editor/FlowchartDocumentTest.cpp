/*
 * Tests FlowchartDocument with a TextSizer over fixed text metrics, so each block's size follows
 * from its text's length. Loading, inserting, setting text and setting geometry all refit a block
 * to its text, and an anchor keeps the centre while text is typed. Other tests check which edits
 * set the modified flag, that loading clears marks, and how deleting a block renumbers the links.
 */
#include "editor/FlowchartDocument.h"

#include "render/BlockLayout.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Every byte 7 wide, every line 16 high: a process block holding "abc" needs 51 by 46.
class FixedMetrics : public TextMetrics {
public:
    Size Measure(std::string_view text) const override {
        // Width counts bytes, not characters, and the height is one line; a process block adds 30
        // on each axis, so "abc" gives 21 + 30 by 16 + 30.
        return {static_cast<int32_t>(text.size()) * 7, 16};
    }
};

class FlowchartDocumentTest : public testing::Test {
protected:
    FixedMetrics Metrics;
    TextSizer Sizer{Metrics};
    FlowchartDocument Document{Sizer};

    // The 10 by 10 size only seeds the block; the tests expect the document to replace it with the
    // text's size.
    static TBlock Block(int32_t kind, int32_t left, int32_t top, const char* text = "") {
        TBlock b;
        b.Kind = kind;
        b.Left = left;
        b.Top = top;
        b.Width = 10;
        b.Height = 10;
        b.SetTextBytes(text);
        return b;
    }
    Size SizeOf(int32_t block) const {
        return {Document.Chart()[block].Width, Document.Chart()[block].Height};
    }
};

TEST_F(FlowchartDocumentTest, EveryWayInFitsTheBlocksToTheirTexts) {
    Flowchart chart;
    chart.Append() = Block(bkProcess, 0, 0, "abc");
    chart.Append() = Block(bkDecision, 0, 0, "a");
    Document.Load(chart);
    EXPECT_EQ(SizeOf(1), (Size{51, 46}));
    EXPECT_EQ(SizeOf(2), (Size{38, 38})) << "a decision is square by its width";

    const int32_t inserted = Document.Insert(Block(bkInputOutput, 0, 0, "ab\rcdef"));
    // The \r splits the text into "ab" and "cdef": the widest line is 4 × 7 = 28 wide, two lines
    // are 32 high, and each axis adds 30.
    EXPECT_EQ(SizeOf(inserted), (Size{28 + 30, 32 + 30}));

    Document.SetText(1, "abcde");
    // Five bytes are 35 wide, plus 30 gives 65, while a single line keeps the height at 46.
    EXPECT_EQ(SizeOf(1), (Size{65, 46}));

    Document.SetGeometry(1, 5, 6, 200, 300);
    EXPECT_EQ(SizeOf(1), (Size{65, 46})) << "a stored size gives way to the text's";
    EXPECT_EQ(Document.Chart()[1].Left, 5);
}

TEST_F(FlowchartDocumentTest, TypedTextKeepsTheAnchoredBlocksCentre) {
    Document.Insert(Block(bkProcess, 100, 200, "abc"));
    const TBlock& b = Document.Chart()[1];
    Document.SetTextAnchor({b.Left, b.Top, b.Width, b.Height, 1});
    Document.SetText(1, "abcde"); // 14 wider
    // The text grows from 51 to 65 wide; keeping the centre at 125.5 moves Left by half of 14,
    // from 100 to 93, and the single-line height keeps Top.
    EXPECT_EQ(b.Left, 93);
    EXPECT_EQ(b.Top, 200);
    Document.ClearTextAnchor();
    // With no anchor, shrinking the text leaves Left where it was.
    Document.SetText(1, "a");
    EXPECT_EQ(b.Left, 93);
}

TEST_F(FlowchartDocumentTest, ModifiedFollowsTheChangesButNotTheMarks) {
    const struct {
        const char* Name;
        std::function<void(FlowchartDocument&)> Edit;
        bool Modified;
    } cases[] = {
        {"insert", [](FlowchartDocument& d) { d.Insert(TBlock{}); }, true},
        {"move", [](FlowchartDocument& d) { d.MoveTo(1, 5, 0); }, true},
        {"move to where it is", [](FlowchartDocument& d) { d.MoveTo(1, 0, 0); }, false},
        {"geometry", [](FlowchartDocument& d) { d.SetGeometry(1, 0, 9, 10, 10); }, true},
        {"text", [](FlowchartDocument& d) { d.SetText(1, "x"); }, true},
        {"link", [](FlowchartDocument& d) { d.Link(1, BlockExit::Next, 2); }, true},
        {"delete", [](FlowchartDocument& d) { d.Delete(2); }, true},
        {"replace all", [](FlowchartDocument& d) { d.ReplaceAll(Flowchart{}); }, true},
        {"exit swap", [](FlowchartDocument& d) { d.SetAltIsYes(1, true); }, true},
        {"mark", [](FlowchartDocument& d) { d.SetMarked(1, true); }, false},
        {"clear marks", [](FlowchartDocument& d) { d.ClearMarks(); }, false},
        {"load", [](FlowchartDocument& d) { d.Load(Flowchart{}); }, false},
    };
    // Each case gets a fresh document holding a decision block and an end block, cleared to
    // unmodified, so block 1 exists for moves and links and block 2 for deletion.
    for (const auto& c : cases) {
        FlowchartDocument document{Sizer};
        document.Insert(Block(bkDecision, 0, 0, "a"));
        document.Insert(Block(bkEnd, 0, 0));
        document.SetModified(false);
        c.Edit(document);
        EXPECT_EQ(document.Modified(), c.Modified) << c.Name;
    }
}

TEST_F(FlowchartDocumentTest, LoadingClearsTheMarksAndCountsAsUnchanged) {
    Flowchart chart;
    chart.Append() = Block(bkStart, 0, 0);
    chart[1].Marked = 1;
    Document.Insert(Block(bkEnd, 0, 0));
    Document.Load(chart);
    // Load replaces the end block inserted before it instead of adding to it.
    EXPECT_EQ(Document.Chart().Count(), 1);
    EXPECT_EQ(Document.Chart()[1].Kind, bkStart);
    EXPECT_EQ(Document.Chart()[1].Marked, 0);
    EXPECT_FALSE(Document.Modified());
}

TEST_F(FlowchartDocumentTest, DeletingRenumbersTheLinksAndDropsThoseIntoTheBlock) {
    for (int i = 0; i < 4; ++i) {
        Document.Insert(Block(bkDecision, 0, 0, "a"));
    }
    Document.Link(1, BlockExit::Next, 2);
    Document.Link(1, BlockExit::NextAlt, 4);
    Document.Link(3, BlockExit::Next, 2);
    Document.Link(4, BlockExit::NextAlt, 3);
    // Links into block 2 become 0, and blocks 3 and 4 become 2 and 3, so block 1's NextAlt of 4
    // reads 3 and the old block 4's NextAlt of 3 reads 2.
    Document.Delete(2);
    const Flowchart& chart = Document.Chart();
    ASSERT_EQ(chart.Count(), 3);
    EXPECT_EQ(chart[1].Next, 0);
    EXPECT_EQ(chart[1].NextAlt, 3);
    EXPECT_EQ(chart[2].Next, 0);
    EXPECT_EQ(chart[3].NextAlt, 2);
}

} // namespace
