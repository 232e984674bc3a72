/*
 * Formats sizes as comma-joined numbers, with the array label in front for the value cell.
 */
#include "interp/Dimensions.h"

std::string JoinedSizes(int32_t d1, int32_t d2, int32_t d3) {
    return std::to_string(d1) + "," + std::to_string(d2) + "," + std::to_string(d3);
}

std::string ArraySizeText(const Dimensions& size) {
    return "Tablica " + JoinedSizes(size.D1, size.D2, size.D3);
}
