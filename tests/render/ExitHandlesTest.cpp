/*
 * Checks where a block's exit handles go. ExitHandlesOf gives one handle per outgoing link and
 * none for the end block. Single-exit kinds get a Next handle at the bottom centre. A decision
 * gets Next and NextAlt at its left and right vertices, and AltIsYes decides which of the two
 * carries the Tak label. A second test ties each handle's centre to the start point that
 * ConnectorEnds gives for a link to a block far below.
 */
#include "render/ExitHandles.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A 60 by 30 block at (100, 40): its bottom centre is (130, 70) and its side vertices are (100,
// 55) and (160, 55), the points every expected handle uses.
TBlock BlockOf(int32_t kind, uint8_t altIsYes = 1) {
    return {.Left = 100, .Top = 40, .Width = 60, .Height = 30, .Kind = kind, .AltIsYes = altIsYes};
}

TEST(ExitHandlesTest, OnePerExitWhereItsLinkLeaves) {
    const struct {
        const char* Name;
        TBlock Block;
        std::vector<ExitHandle> Expected;
    } cases[] = {
        {"Start", BlockOf(bkStart), {{Link::Next, {130, 70}, ""}}},
        {"Koniec ends the run", BlockOf(bkEnd), {}},
        {"processing", BlockOf(bkProcess), {{Link::Next, {130, 70}, ""}}},
        {"input/output", BlockOf(bkInputOutput), {{Link::Next, {130, 70}, ""}}},
        {"node: on its outline", BlockOf(bkNode), {{Link::Next, {130, 70}, ""}}},
        {"decision, Tak on the right",
         BlockOf(bkDecision, 1),
         {{Link::Next, {100, 55}, "Nie"}, {Link::NextAlt, {160, 55}, "Tak"}}},
        {"decision, Tak on the left",
         BlockOf(bkDecision, 0),
         {{Link::Next, {100, 55}, "Tak"}, {Link::NextAlt, {160, 55}, "Nie"}}},
    };
    // Each kind is checked against its whole list of handles, in order, so an extra or missing
    // handle fails as well as a misplaced one.
    for (const auto& c : cases) {
        EXPECT_EQ(ExitHandlesOf(c.Block), c.Expected) << c.Name;
    }
}

// The handle sits where the arrow to a block below starts, so that the dragged link looks
// like the one it makes.
TEST(ExitHandlesTest, SitWhereTheConnectorToABlockBelowStarts) {
    // This block sits at y 400, well below every tested block, so each exit's connector goes
    // downward from its handle.
    const BlockBox below{0, 400, 50, 30, bkProcess};
    for (const int32_t kind : {bkStart, bkProcess, bkInputOutput, bkDecision}) {
        const TBlock block = BlockOf(kind);
        for (const ExitHandle& handle : ExitHandlesOf(block)) {
            // The connector is worked out from the block as drawn with default options, so the
            // handle and the connector's start use the same geometry.
            EXPECT_EQ(handle.Centre,
                      ConnectorEnds(DrawnBox(block, {}), below, handle.Exit, true).Start)
                << kind;
        }
    }
}

} // namespace
