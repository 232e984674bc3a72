/*
 * Table-driven check of RevealPan, which must return the shortest pan that puts a block wholly
 * inside Area and off every covering window; each case carries a name that is printed when its
 * expectation fails.
 */
#include "render/RevealPan.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Rects read as left, top, right, bottom: {100, 580, 200, 630} overhangs the 600 bottom by 30, so
// its expected move is {0, -30}.
constexpr Rect Area{0, 0, 800, 600};
constexpr int32_t Most = std::numeric_limits<int32_t>::max();
// With Least as the left edge, the needed move is 0 - Least = 2^31, one past Most, so the last
// case expects the move clamped to Most.
constexpr int32_t Least = std::numeric_limits<int32_t>::min();

TEST(RevealPanTest, ShortestMoveThatShowsTheBlockWholeAndUncovered) {
    const struct {
        const char* Name;
        Rect Block;
        std::vector<Rect> Covers;
        Point Expected;
    } cases[] = {
        {"shown already", {100, 100, 200, 150}, {}, {0, 0}},
        {"a window elsewhere", {100, 100, 200, 150}, {{300, 0, 500, 600}}, {0, 0}},
        {"below the area", {100, 580, 200, 630}, {}, {0, -30}},
        {"left of and above the area", {-40, -10, 60, 40}, {}, {40, 10}},
        {"far to the right", {5000, 100, 5100, 150}, {}, {-4300, 0}},
        {"taller than the area: its top shows", {100, -200, 200, 700}, {}, {0, 200}},
        {"under a window, nearer its left side",
         {550, 100, 650, 150},
         {{600, 0, 800, 400}},
         {-50, 0}},
        {"under a window, nearer its top side",
         {100, 500, 200, 550},
         {{0, 480, 800, 600}},
         {0, -70}},
        {"out of the area and then under a window",
         {700, 580, 800, 630},
         {{600, 300, 800, 600}},
         {-200, -30}},
        {"the nearer way out runs into another window",
         {250, 100, 350, 150},
         {{300, 0, 800, 200}, {0, 0, 240, 600}},
         {0, 100}},
        {"windows leave no room: into the area only",
         {100, 580, 200, 630},
         {{0, 0, 800, 600}},
         {0, -30}},
        {"at the far end of the coordinates", {Most - 100, 0, Most, 50}, {}, {800 - Most, 0}},
        {"a move past 32 bits stops at their end", {Least, 0, Least + 100, 50}, {}, {Most, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RevealPan(c.Block, Area, c.Covers), c.Expected) << c.Name;
    }
}

} // namespace
