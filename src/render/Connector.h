#pragma once

#include "core/Block.h"
#include "render/Geometry.h"
#include "render/Picture.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A block as connectors see it: its rectangle with the renderer's shift applied, and its kind.
struct BlockBox {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t Kind = 0;
};

// Drawn corners stay within this distance of the picture's origin, so that a box's width, its
// middle or a corner plus a label never leave 32 bits. Only absurd charts reach it; their
// blocks are cut off there.
inline constexpr int32_t DrawnCoordinateLimit = 1 << 29;

int32_t ClampToDrawn(int64_t coordinate);

// The block moved by -shift (the renderer's), its corners clamped to the drawn limit.
BlockBox DrawnBox(const TBlock& block, Point shift);

enum class Link { Next, NextAlt };

struct Connector {
    Point Start;
    Point End;
    bool Plain = false; // no arrowhead
    friend bool operator==(const Connector&, const Connector&) = default;
};

// Where a decision's exit leaves it: Next from the left vertex, NextAlt from the right one.
Point DecisionExit(const BlockBox& decision, Link link);
// What a decision's exit means, "Tak" or "Nie", as the block properties window set it.
std::string_view ExitMeaning(Link link, bool altIsYes);
// A link into a hidden helper node goes on from it: no arrowhead there.
bool EndsWithoutArrow(const BlockBox& d, bool nodesShown);

// Where the connector from s to d along the given link starts and ends.
Connector ConnectorEnds(BlockBox s, BlockBox d, Link link, bool nodesShown);

// Draws with the picture's current pen and brush: a straight line with an arrowhead, or
// three orthogonal segments without one.
void DrawConnector(Picture& picture, const Connector& connector, bool straight);

// Draws with the picture's current pen and brush a chain of segments, with an arrowhead on the
// last one unless plain.
void DrawChain(Picture& picture, const std::vector<Point>& chain, bool plain);
