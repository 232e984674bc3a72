#pragma once

#include "core/Block.h"

#include <cstdint>

// The smallest block an insertion makes before the block fits its text.
inline constexpr int32_t MinInsertedSize = 50;

// A block as the insertion tools make it: a blank text, and "Tak" on a decision's right.
inline TBlock NewBlock(int32_t kind, int32_t left, int32_t top, int32_t width, int32_t height) {
    TBlock block{
        .Left = left, .Top = top, .Width = width, .Height = height, .Kind = kind, .AltIsYes = 1};
    block.SetTextBytes(" ");
    return block;
}
