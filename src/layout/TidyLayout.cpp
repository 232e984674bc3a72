/*
 * Computes tidy positions for a set of blocks. The part reached from the entry block is structured
 * and laid out as one shape, and the unreached blocks are stacked below it in reading order. The
 * whole is then anchored on the grid at the set's old top-left corner. ClearOfOthers shifts it
 * right when it would cover a block outside the set, and MoveToPlaces applies the positions
 * without touching sizes.
 */
#include "layout/TidyLayout.h"

#include "codegen/FlowGraph.h"
#include "codegen/Structurer.h"
#include "core/Saturating.h"
#include "layout/LinkModel.h"
#include "layout/StructuredLayout.h"

#include <algorithm>
#include <limits>

namespace {

// Rounds toward minus infinity to a multiple of LayoutGrid; C++ % keeps the dividend's sign, hence
// the extra step for negatives. Were the grid 10, -15 gives -20 and 15 gives 10.
int64_t DownToGrid(int64_t value) {
    const int64_t rest = value % LayoutGrid;
    return rest < 0 ? value - rest - LayoutGrid : value - rest;
}

// Edges that only touch do not count; widening to 64 bits keeps the far edges from overflowing.
bool Overlap(const TBlock& one, const TBlock& other) {
    return int64_t{one.Left} < int64_t{other.Left} + other.Width &&
           int64_t{other.Left} < int64_t{one.Left} + one.Width &&
           int64_t{one.Top} < int64_t{other.Top} + other.Height &&
           int64_t{other.Top} < int64_t{one.Top} + one.Height;
}

// Moves the places right of every other block when one of them would cover such a block.
void ClearOfOthers(const Flowchart& chart, const std::vector<bool>& among,
                   std::vector<BlockPlace>& places) {
    // A copy, so the test sees the placed blocks at their new places while chart keeps the other
    // blocks where they are.
    Flowchart moved = chart;
    MoveToPlaces(moved, places);
    bool covers = false;
    int64_t othersRight = std::numeric_limits<int32_t>::min();
    int32_t placesLeft = std::numeric_limits<int32_t>::max();
    for (int32_t other = 1; other <= chart.Count(); ++other) {
        if (among[static_cast<size_t>(other)]) {
            continue;
        }
        othersRight = std::max(othersRight, int64_t{chart[other].Left} + chart[other].Width);
        for (const BlockPlace& place : places) {
            covers = covers || Overlap(moved[place.Block], chart[other]);
        }
    }
    if (!covers) {
        return;
    }
    for (const BlockPlace& place : places) {
        placesLeft = std::min(placesLeft, place.Left);
    }
    // Puts the leftmost place ColumnGap right of the rightmost outside block; every place moves by
    // the same amount, so the layout keeps its shape.
    const int64_t shift = othersRight + ColumnGap - placesLeft;
    for (BlockPlace& place : places) {
        place.Left = SaturateToInt32(place.Left + shift);
    }
}

} // namespace

std::vector<bool> AllBlocks(const Flowchart& chart) {
    // Index 0 is false because blocks are numbered from 1.
    std::vector<bool> all(static_cast<size_t>(chart.Count()) + 1, true);
    all[0] = false;
    return all;
}

void MoveToPlaces(Flowchart& chart, const std::vector<BlockPlace>& places) {
    for (const BlockPlace& place : places) {
        chart[place.Block].Left = place.Left;
        chart[place.Block].Top = place.Top;
    }
}

std::vector<BlockPlace> TidyPlaces(const Flowchart& chart, const std::vector<bool>& among) {
    const int32_t entry = EntryBlock(chart, among);
    // No entry among the marked blocks: no places are returned and nothing moves.
    if (entry == 0) {
        return {};
    }
    const FlowchartModel model = LinkModel(chart, among, entry);
    const FlowGraph graph(model);
    std::vector<bool> placed(static_cast<size_t>(chart.Count()) + 1, false);
    Shape shape = LayOutStructure(chart, StructureFlowchart(model, graph), placed);

    std::vector<int32_t> rest;
    int32_t left = std::numeric_limits<int32_t>::max();
    int32_t top = std::numeric_limits<int32_t>::max();
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        if (!among[static_cast<size_t>(block)]) {
            continue;
        }
        left = std::min(left, chart[block].Left);
        top = std::min(top, chart[block].Top);
        if (!placed[static_cast<size_t>(block)]) {
            rest.push_back(block);
        }
    }
    // Stable, so blocks that ReadsBefore leaves unordered keep their number order.
    std::stable_sort(rest.begin(), rest.end(), [&](int32_t one, int32_t other) {
        return ReadsBefore(chart[one], chart[other]);
    });
    StackBelow(shape, LayOutColumn(chart, rest, placed));

    // The axis on the grid, the widest part's left edge at or right of the old left edge.
    const int64_t axis = DownToGrid(left) - DownToGrid(shape.Left);
    // Axis and top are both multiples of the grid. Were it 10, an old left of 30 and a shape
    // reaching 45 left of its axis give an axis of 30 + 50 = 80. Each block's centre then sits
    // CentreX from that axis.
    const int64_t originTop = DownToGrid(top);
    std::vector<BlockPlace> places;
    for (const Placement& p : shape.Blocks) {
        places.push_back({p.Block, SaturateToInt32(axis + p.CentreX - chart[p.Block].Width / 2),
                          SaturateToInt32(originTop + p.Top)});
    }
    // Run last, so the column of unreached blocks moves together with the structure.
    ClearOfOthers(chart, among, places);
    return places;
}
