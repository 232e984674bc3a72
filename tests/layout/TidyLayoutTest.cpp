// Where "Uporządkuj schemat" puts blocks: branches under their exits, loop bodies beside their
// tests, groups alone, and what has no structure in the order it was drawn.
#include "layout/TidyLayout.h"

#include "BlockOverlap.h"
#include "FakeTextMetrics.h"
#include "InterpTestSupport.h"
#include "render/BlockLayout.h"

#include <gtest/gtest.h>

namespace {

// The described flowchart, its blocks sized as their texts need.
Flowchart Sized(std::string_view description) {
    static const FakeTextMetrics metrics;
    static const TextSizer sizer(metrics);
    Flowchart chart = ParseChart(description);
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        FitBlock(chart[block], block, sizer, BlockAnchor{});
    }
    return chart;
}

Flowchart Tidied(Flowchart chart, const std::vector<bool>& among) {
    MoveToPlaces(chart, TidyPlaces(chart, among));
    return chart;
}

Flowchart Tidied(const Flowchart& chart) {
    return Tidied(chart, AllBlocks(chart));
}

int32_t CentreX(const TBlock& block) {
    return block.Left + block.Width / 2;
}

// b lies wholly below a.
bool Below(const TBlock& a, const TBlock& b) {
    return b.Top >= a.Top + a.Height;
}

// exits: "?" with AltIsYes set, "?!" with it clear.
std::string IfElse(std::string_view exits = "?") {
    return "1 start  -> 2\n2 decision a<b " + std::string(exits) +
           " 3 : 4\n3 process x=1 -> 5\n4 process x=2 -> 5\n5 io write x -> 6\n6 end";
}

TEST(TidyLayout, BranchesHangUnderTheCornersTheirExitsLeaveFrom) {
    for (const bool altIsYes : {true, false}) {
        SCOPED_TRACE(altIsYes);
        const Flowchart tidy = Tidied(Sized(IfElse(altIsYes ? "?" : "?!")));
        // The "Tak" branch is block 3: along NextAlt, from the right corner, when AltIsYes.
        const int32_t right = altIsYes ? 3 : 4;
        const int32_t left = altIsYes ? 4 : 3;
        EXPECT_GT(CentreX(tidy[right]), CentreX(tidy[2]));
        EXPECT_LT(CentreX(tidy[left]), CentreX(tidy[2]));
        EXPECT_EQ(tidy[3].Top, tidy[4].Top);
        EXPECT_TRUE(Below(tidy[2], tidy[3]));
        EXPECT_TRUE(Below(tidy[3], tidy[5]) && Below(tidy[4], tidy[5]));
        EXPECT_EQ(CentreX(tidy[5]), CentreX(tidy[1]));
    }
}

TEST(TidyLayout, MainPathRunsDownOneColumnWithEvenGaps) {
    const Flowchart tidy = Tidied(Sized(R"(
        1 start  -> 3
        2 end
        3 process a=1 -> 4
        4 io write a -> 2)"));
    for (const auto& [upper, lower] : {std::pair{1, 3}, {3, 4}, {4, 2}}) {
        EXPECT_EQ(CentreX(tidy[upper]), CentreX(tidy[lower]));
        EXPECT_EQ(tidy[lower].Top - tidy[upper].Top - tidy[upper].Height, 30);
    }
}

TEST(TidyLayout, LoopBodySitsBesideItsTestAndTheWayBackRunsAlongTheSide) {
    // A while loop drawn with a node before the test and two on the way back.
    const Flowchart tidy = Tidied(Sized(R"(
        1 start  -> 2
        2 node  -> 3
        3 decision i<5 ? 4 : 8
        4 process i=i+1 -> 5
        5 io write i -> 6
        6 node  -> 7
        7 node  -> 2
        8 end)"));
    EXPECT_TRUE(Below(tidy[2], tidy[3]));
    EXPECT_GT(tidy[4].Left, tidy[3].Left + tidy[3].Width); // "Tak" leaves on the right
    EXPECT_TRUE(Below(tidy[4], tidy[5]));
    // Down the lane outside the body, then back in at the height of the node before the test.
    EXPECT_GT(tidy[6].Left, tidy[5].Left + tidy[5].Width);
    EXPECT_EQ(CentreX(tidy[6]), CentreX(tidy[7]));
    EXPECT_EQ(tidy[7].Top, tidy[2].Top);
    EXPECT_TRUE(Below(tidy[5], tidy[6]));
    EXPECT_TRUE(Below(tidy[3], tidy[8]) && Below(tidy[5], tidy[8]));
}

TEST(TidyLayout, WhatTheStartDoesNotReachGoesBelowInTheOrderItWasDrawn) {
    Flowchart chart = Sized(R"(
        1 start  -> 2
        2 end
        3 process b=2 -> 4
        4 process a=1 -> 3)");
    chart[3].Top = 500;
    chart[4].Top = 100;
    const Flowchart tidy = Tidied(chart);
    EXPECT_TRUE(Below(tidy[2], tidy[4]));
    EXPECT_TRUE(Below(tidy[4], tidy[3]));
}

TEST(TidyLayout, AMarkedGroupMovesAloneAndClearOfTheOtherBlocks) {
    Flowchart chart = Sized(IfElse());
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        chart[block].Left = 40 * block;
        chart[block].Top = 20 * block;
    }
    std::vector<bool> group(7, false);
    group[2] = group[3] = group[4] = true;
    const Flowchart tidy = Tidied(chart, group);
    for (const int32_t other : {1, 5, 6}) {
        EXPECT_EQ(tidy[other].Left, chart[other].Left);
        EXPECT_EQ(tidy[other].Top, chart[other].Top);
    }
    for (const int32_t member : {2, 3, 4}) {
        for (const int32_t other : {1, 5, 6}) {
            EXPECT_FALSE(Overlap(tidy[member], tidy[other])) << member << " covers " << other;
        }
    }
    EXPECT_GT(CentreX(tidy[3]), CentreX(tidy[2]));
}

TEST(TidyLayout, AColumnStandsOnTheGridAtTheOldTopLeftCorner) {
    Flowchart chart = Sized(IfElse());
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        chart[block].Left = 333 + 7 * block;
        chart[block].Top = 251 + 50 * block;
    }
    const Flowchart tidy = Tidied(chart);
    EXPECT_EQ(CentreX(tidy[1]) % 10, 0);
    EXPECT_EQ(tidy[1].Top, 300);
    for (int32_t block = 1; block <= tidy.Count(); ++block) {
        EXPECT_GE(tidy[block].Left, 340);
        EXPECT_GE(tidy[block].Top, 300);
    }
}

} // namespace
