#pragma once

#include <cstdint>

// The steps the grid menu offers, 1 being no grid, and the scales the zoom list offers, in
// per cent; remembered settings take no other values.
inline constexpr int32_t GridSteps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20};
inline constexpr int32_t ZoomSteps[] = {25, 50, 75, 100, 125, 150};
// The sizes of the whole interface "Opcje" offers, in per cent.
inline constexpr int32_t InterfaceScales[] = {100, 125, 150, 200};
