#pragma once

#include <cstdint>
#include <string>

// The sizes of a variable; a scalar is 1 x 1 x 1.
struct Dimensions {
    int32_t D1 = 0;
    int32_t D2 = 0;
    int32_t D3 = 0;
};

// "2,3,1": sizes or indices as messages and the analysis window list them.
std::string JoinedSizes(int32_t d1, int32_t d2, int32_t d3);

// What the analysis window's value cell shows for an array of more than one row:
// "Tablica 2,3,1".
std::string ArraySizeText(const Dimensions& size);
