#pragma once

#include "core/Flowchart.h"

#include <cstdint>
#include <vector>

struct BlockPlace {
    int32_t Block = 0;
    int32_t Left = 0;
    int32_t Top = 0;
};

// New places for the blocks marked in among (indexed by block number): the structure from the
// entry laid out in one column at the blocks' old top-left corner, then what the entry does not
// reach, in the order it was drawn. The blocks keep their sizes, and only blocks among them
// are placed; should they then cover another block, they go to the right of all the others.
std::vector<BlockPlace> TidyPlaces(const Flowchart& chart, const std::vector<bool>& among);

// Every block of the chart.
std::vector<bool> AllBlocks(const Flowchart& chart);

// The chart with the blocks at their places.
void MoveToPlaces(Flowchart& chart, const std::vector<BlockPlace>& places);
