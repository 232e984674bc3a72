/*
 * Places the two exit labels by a decision's side vertices: the left one ends at the left vertex,
 * the right one starts a unit past the right vertex, and both bottoms lie three units above the
 * middle.
 */
#include "render/DecisionLabels.h"

std::array<DecisionLabel, 2> DecisionLabels(const BlockBox& box, bool altIsYes,
                                            const TextMetrics& metrics) {
    const std::string_view left = ExitMeaning(Link::Next, altIsYes);
    const std::string_view right = ExitMeaning(Link::NextAlt, altIsYes);
    const Size leftSize = metrics.Measure(left);
    const Size rightSize = metrics.Measure(right);
    const int32_t middle = box.Y + box.H / 2;
    return {{{{box.X - leftSize.Width, middle - leftSize.Height - 3}, leftSize, left},
             {{box.X + box.W + 1, middle - rightSize.Height - 3}, rightSize, right}}};
}
