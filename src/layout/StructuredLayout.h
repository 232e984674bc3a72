#pragma once

#include "codegen/CodeTree.h"
#include "core/Flowchart.h"

#include <cstdint>
#include <vector>

// Distances of a laid-out flowchart, in drawing units.
inline constexpr int32_t LayoutGrid = 10;
inline constexpr int32_t RowGap = 30;    // between a block and the next one below it
inline constexpr int32_t ColumnGap = 60; // between columns side by side, the exits' words between

// A block's place in a shape: its centre's x from the shape's axis and its top from the
// shape's top.
struct Placement {
    int32_t Block = 0;
    int64_t CentreX = 0;
    int64_t Top = 0;
};

// Blocks placed about a vertical axis; Left and Right are the outermost edges from the axis.
// In 64 bits: a damaged file's sizes may add up past 32.
struct Shape {
    std::vector<Placement> Blocks;
    int64_t Left = 0;
    int64_t Right = 0;
    int64_t Height = 0;

    bool Empty() const { return Blocks.empty(); }
};

// Lays the structure out down one column: a decision's branches side by side below it, on the
// sides its exits leave from, and joined below them; a loop's body beside its test, on the
// side of the exit that stays inside, with the helper nodes that end the body carrying the
// link back along the side; a part the analysis could not structure one block under another
// in the order it was drawn. Every block is placed once: placed records which are.
Shape LayOutStructure(const Flowchart& chart, const Sequence& structure, std::vector<bool>& placed);

// The blocks one under another, in this order, skipping those already placed.
Shape LayOutColumn(const Flowchart& chart, const std::vector<int32_t>& blocks,
                   std::vector<bool>& placed);

// Puts part below what the shape holds, a row gap apart, both on one axis.
void StackBelow(Shape& shape, const Shape& part);
