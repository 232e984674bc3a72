#pragma once

#include "render/Connector.h"
#include "render/Geometry.h"
#include "render/TextMetrics.h"

#include <array>
#include <string_view>

// "Tak" or "Nie" over the line that leaves a decision's side vertex.
struct DecisionLabel {
    Point TopLeft;
    Size Extent;
    std::string_view Text;
};

// The left vertex's label (where Next leaves), then the right one's (NextAlt).
std::array<DecisionLabel, 2> DecisionLabels(const BlockBox& box, bool altIsYes,
                                            const TextMetrics& metrics);
