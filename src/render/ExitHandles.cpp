/*
 * Finds where a block's exit handles sit on its unshifted drawn box. The count depends on the
 * block's kind: none, the two decision exits with their meanings, or one at the bottom centre.
 */
#include "render/ExitHandles.h"

std::vector<ExitHandle> ExitHandlesOf(const TBlock& block) {
    // An empty shift keeps the centres in drawing units.
    const BlockBox box = DrawnBox(block, {});
    switch (block.Kind) {
    case bkEnd:
        return {};
    case bkDecision: {
        const bool altIsYes = block.AltIsYes != 0;
        return {{Link::Next, DecisionExit(box, Link::Next), ExitMeaning(Link::Next, altIsYes)},
                {Link::NextAlt, DecisionExit(box, Link::NextAlt),
                 ExitMeaning(Link::NextAlt, altIsYes)}};
    }
    default:
        return {{Link::Next, {box.X + box.W / 2, box.Y + box.H}, {}}};
    }
}
