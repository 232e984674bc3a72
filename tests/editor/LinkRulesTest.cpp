/*
 * Tests the link rules of a press with CTRL or SHIFT. CTRL sets the selected block's Next to the
 * pressed block, SHIFT sets a decision's NextAlt, and pressing the selected block itself clears
 * that exit. A link back along the same exit of the target is refused, and so is SHIFT from a
 * block that is not a decision, each with a message. Each table case builds five blocks, applies
 * its starting links, presses once and compares every link, the messages, the selection and the
 * mouse hold. Two chain tests show CTRL clicks linking blocks in turn, and a refused press that
 * neither drags nor modifies.
 */
#include "editor/LinkRules.h"

#include "FakeEditorHost.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Blocks 1 to 3 are processing blocks, 4 and 5 decisions, side by side.
constexpr int32_t A = 1, B = 2, C = 3, D = 4, E = 5;
// Block n is added at x = 100n with size 50, so a press at (100n + 25, 125) hits its middle.
constexpr int32_t Kinds[] = {bkProcess, bkProcess, bkProcess, bkDecision, bkDecision};

using Links = std::vector<std::pair<int32_t, int32_t>>; // Next, NextAlt of blocks 1..5

struct LinkCase {
    const char* Name;
    Links Before;
    int32_t Selected;
    bool Ctrl;
    bool Shift;
    int32_t Clicked;
    Links After;
    std::vector<std::string> Messages;
};

const Links None{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};

// Returns a copy with one block's pair replaced; entry block - 1 holds that block's links.
Links With(Links links, int32_t block, int32_t next, int32_t nextAlt) {
    links[static_cast<size_t>(block - 1)] = {next, nextAlt};
    return links;
}

class LinkRulesTest : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkRulesTest, PressWithKeysLinksOrRefuses) {
    const LinkCase& c = GetParam();
    EditorBench bench;
    for (int32_t kind : Kinds) {
        // The next block's number is the count plus one, so block n lands at x = 100n.
        const int32_t n = bench.Chart().Count() + 1;
        bench.Add(kind, 100 * n, 100, 50, 50);
    }
    for (int32_t i = 1; i <= 5; ++i) {
        const auto& [next, nextAlt] = c.Before[static_cast<size_t>(i - 1)];
        bench.SetLinks(i, next, nextAlt);
    }
    bench.State.SelectedBlock = c.Selected;

    // Only a press, with no release, so an accepted link leaves the button held.
    bench.Press(100 * c.Clicked + 25, 125, c.Ctrl, c.Shift);

    Links after;
    for (int32_t i = 1; i <= 5; ++i) {
        after.emplace_back(bench.Chart()[i].Next, bench.Chart()[i].NextAlt);
    }
    EXPECT_EQ(after, c.After);
    EXPECT_EQ(bench.Host.Messages, c.Messages);
    // The pressed block is selected whether the link is made or refused.
    EXPECT_EQ(bench.State.SelectedBlock, c.Clicked);
    // A refusal drops the hold so no drag can follow; an accepted press keeps the button held.
    EXPECT_EQ(bench.State.MouseState, c.Messages.empty() ? MouseHold::Button : MouseHold::None);
}

// Copied into strings so the cases can list them as expected messages.
const std::string TwoWay = TwoWayLinkMessage;
const std::string NotDecision = NotDecisionMessage;

// Case names become test names, so each must be a valid identifier. In BothKeysCanRefuseTwice, B's
// Next to A refuses CTRL and A not being a decision refuses SHIFT, in that order.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkRulesTest,
    testing::Values(
        LinkCase{"CtrlLinksTheSelectedBlock", None, A, true, false, B, With(None, A, B, 0), {}},
        LinkCase{"CtrlBackAlongNextIsRefused",
                 With(None, A, B, 0),
                 B,
                 true,
                 false,
                 A,
                 With(None, A, B, 0),
                 {TwoWay}},
        LinkCase{"CtrlReplacesTheOldLink",
                 With(None, A, C, 0),
                 A,
                 true,
                 false,
                 B,
                 With(None, A, B, 0),
                 {}},
        LinkCase{"CtrlOnItselfRemovesNext", With(None, A, C, 0), A, true, false, A, None, {}},
        LinkCase{"CtrlWithNothingSelectedOnlySelects", None, 0, true, false, B, None, {}},
        LinkCase{"ShiftLinksADecision", None, D, false, true, B, With(None, D, 0, B), {}},
        LinkCase{"ShiftFromAProcessBlockIsRefused", None, A, false, true, B, None, {NotDecision}},
        LinkCase{"ShiftWithNothingSelectedIsRefused", None, 0, false, true, B, None, {NotDecision}},
        LinkCase{"ShiftBackAlongNextAltIsRefused",
                 With(None, E, 0, D),
                 D,
                 false,
                 true,
                 E,
                 With(None, E, 0, D),
                 {TwoWay}},
        LinkCase{"ShiftOnItselfRemovesNextAlt",
                 With(None, D, C, B),
                 D,
                 false,
                 true,
                 D,
                 With(None, D, C, 0),
                 {}},
        LinkCase{"ShiftBackThroughTheOtherFieldIsAllowed",
                 With(None, A, D, 0),
                 D,
                 false,
                 true,
                 A,
                 With(With(None, A, D, 0), D, 0, A),
                 {}},
        LinkCase{
            "BothKeysLeadBothExitsToTheBlock", None, D, true, true, B, With(None, D, B, B), {}},
        LinkCase{"BothKeysCanRefuseTwice",
                 With(None, B, A, 0),
                 A,
                 true,
                 true,
                 B,
                 With(None, B, A, 0),
                 {TwoWay, NotDecision}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.Name; });

TEST(LinkChainTest, CtrlClicksBuildAChain) {
    EditorBench bench;
    const int32_t a = bench.Add(bkStart, 0, 0, 50, 50);
    const int32_t b = bench.Add(bkProcess, 100, 0, 50, 50);
    const int32_t c = bench.Add(bkEnd, 200, 0, 50, 50);
    // Each CTRL click links the selected block to the clicked one and then selects it, so the
    // chain grows by one block per click.
    bench.Click(25, 25);
    bench.Click(125, 25, true);
    bench.Click(225, 25, true);
    EXPECT_EQ(bench.Chart()[a].Next, b);
    EXPECT_EQ(bench.Chart()[b].Next, c);
    EXPECT_EQ(bench.Chart()[c].Next, 0);
    EXPECT_EQ(bench.State.SelectedBlock, c);
}

TEST(LinkChainTest, ARefusedPressDragsNothingAndChangesNothing) {
    EditorBench bench;
    const int32_t a = bench.Add(bkProcess, 0, 0, 50, 50);
    const int32_t b = bench.Add(bkProcess, 100, 0, 50, 50);
    bench.SetLinks(a, b, 0);
    bench.Document.SetModified(false);
    bench.State.SelectedBlock = b;
    // b is selected and a's Next is b, so CTRL on a is refused as two-way, and the move that
    // follows must not drag a.
    bench.Press(25, 25, true);
    bench.MoveTo(75, 75);
    bench.Release(75, 75);
    EXPECT_EQ(bench.Chart()[a].Left, 0);
    EXPECT_EQ(bench.Chart()[a].Top, 0);
    EXPECT_EQ(bench.State.SelectedBlock, a);
    EXPECT_FALSE(bench.Document.Modified());
}

} // namespace
