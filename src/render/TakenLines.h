#pragma once

#include "render/Geometry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The middle segments of the links routed so far, by the line each lies on, so that the links
// routed next keep off them: two links running along one line look like one.
class TakenLines {
public:
    // Every segment of chain but its first and its last, which belong to the blocks it joins
    // (links into one block may well share their last run).
    void Take(const std::vector<Point>& chain);
    // How far the middle segments of chain run along taken ones, or so close beside them that
    // the two look like one.
    int64_t Shared(const std::vector<Point>& chain) const;

private:
    struct Span {
        int32_t From = 0; // From <= To
        int32_t To = 0;
    };
    std::unordered_map<int32_t, std::vector<Span>> Vertical;   // by x
    std::unordered_map<int32_t, std::vector<Span>> Horizontal; // by y
};
