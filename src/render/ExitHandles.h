#pragma once

#include "core/Block.h"
#include "render/Connector.h"
#include "render/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Screen pixels: the circles on the block under the pointer that a link is dragged from.
inline constexpr int32_t ExitHandleRadius = 6;

struct ExitHandle {
    Link Exit = Link::Next;
    Point Centre;           // drawing units
    std::string_view Label; // "Tak" or "Nie" on a decision, empty elsewhere
    friend bool operator==(const ExitHandle&, const ExitHandle&) = default;
};

// One handle where the block's next link leaves it for a block below, two on a decision where
// its exits leave, none on Koniec, which ends the run. A node's sits on its outline rather than
// at its middle, so that the node can still be grabbed to move it.
std::vector<ExitHandle> ExitHandlesOf(const TBlock& block);
