#pragma once

#include "render/Picture.h"

#include <cstdint>

// The colours of what the drawing adds to its black lines on white paper. Every text stands
// in black; these are the fills it stands on and the marks drawn beside it.
namespace DrawingColours {
inline constexpr Color Text = Colors::Black;
inline constexpr Color Paper = Colors::White;
// A block no test of an exercise's check reached: a pale rose.
inline constexpr Color UnreachedFill{255, 222, 222};
// The heat of a count, from the coldest through the middle to the hottest block.
inline constexpr Color HeatCold{205, 225, 255};
inline constexpr Color HeatMild{255, 244, 190};
inline constexpr Color HeatHot{255, 160, 110};
// The circles a link is dragged from.
inline constexpr Color HandleFill{200, 220, 255};
inline constexpr Color HandleEdge = Colors::Blue;
inline constexpr Color BreakpointFill = Colors::Red;
inline constexpr Color BreakpointEdge{128, 0, 0};
} // namespace DrawingColours

// How the screen marks the blocks' state: the normal look, or the projector's, thicker and
// darker so that it still shows on a washed-out wall.
struct ScreenMarks {
    int32_t LineWidth;      // every line's least width
    int32_t SelectionWidth; // the selected or marked blocks' outline
    int32_t RunWidth;       // the run's current block, and its links
    Color Selection;
    Color RunStep;
    Color RunError;
    // Around the selected block while the drawing has the keys: neither the selection's blue
    // nor the run's green.
    Color FocusRing;
    int32_t FocusRingWidth;
};

inline constexpr ScreenMarks NormalMarks{
    1, 1, 2, Colors::Blue, Colors::Green, Colors::Red, {160, 0, 160}, 2};
inline constexpr ScreenMarks ProjectorMarks{
    2, 3, 4, Colors::Blue, {0, 100, 0}, {200, 0, 0}, {160, 0, 160}, 3};
