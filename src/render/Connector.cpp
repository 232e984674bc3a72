/*
 * Works out where a connector between two blocks attaches and writes it into a Picture as move,
 * line and polygon operations. Blocks arrive as BlockBox values already shifted and clamped by
 * DrawnBox. ConnectorEnds picks the end points, and DrawConnector or DrawChain draws them, with
 * arrowheads built by ArrowFrom.
 */
#include "render/Connector.h"

#include "core/Block.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double ArrowLength = 13;
constexpr double ArrowHalfWidth = 5;

Point Rounded(PointF p) {
    return {RoundHalfEven(p.X), RoundHalfEven(p.Y)};
}

Point Centre(const BlockBox& b) {
    return {b.X + b.W / 2, b.Y + b.H / 2};
}

BlockBox AsPoint(const BlockBox& b) {
    const Point c = Centre(b);
    return {c.X, c.Y, 1, 1, b.Kind};
}

// The line from start, already the current position, to the arrowhead's base, and the head.
void ArrowFrom(Picture& picture, Point start, Point end) {
    // Start and end must differ, as the length is divided by here; both callers check this. For
    // start (0,0) and end (0,26) the base is (0,13), across is (1,0) and the head's corners are
    // (-5,13) and (5,13).
    const double dx = end.X - start.X;
    const double dy = end.Y - start.Y;
    const double length = std::hypot(dx, dy);
    const PointF base{end.X - ArrowLength * dx / length, end.Y - ArrowLength * dy / length};
    // Unit vector across the connector, pointing toward larger x.
    PointF across{0, 1};
    // A horizontal line (dy 0) gives no finite slope for its normal, so across stays vertical.
    if (dy != 0) {
        const double slope = -dx / dy;
        const double norm = std::sqrt(1 + slope * slope);
        across = {1 / norm, slope / norm};
    }
    const PointF first{base.X - ArrowHalfWidth * across.X, base.Y - ArrowHalfWidth * across.Y};
    const PointF second{base.X + ArrowHalfWidth * across.X, base.Y + ArrowHalfWidth * across.Y};
    // The line stops at the base, so it does not run through the filled head.
    picture.Add(LineToOp{Rounded(base)});
    picture.Add(PolygonOp{{end, Rounded(first), Rounded(second)}});
}

void DrawArrow(Picture& picture, Point start, Point end) {
    if (start == end) {
        return;
    }
    picture.Add(MoveToOp{start});
    ArrowFrom(picture, start, end);
}

void DrawOrthogonal(Picture& picture, Point start, Point end) {
    // The horizontal run lies halfway between the two ends, rounded half to even: ends at y 10 and
    // 25 give 17.5, which is drawn at 18.
    const double middle = std::min(start.Y, end.Y) + std::abs(end.Y - start.Y) / 2.0;
    const int32_t ym = RoundHalfEven(middle);
    picture.Add(MoveToOp{start});
    picture.Add(LineToOp{{start.X, ym}});
    picture.Add(LineToOp{{end.X, ym}});
    picture.Add(LineToOp{end});
}

} // namespace

int32_t ClampToDrawn(int64_t coordinate) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(coordinate, -DrawnCoordinateLimit, DrawnCoordinateLimit));
}

BlockBox DrawnBox(const TBlock& block, Point shift) {
    const int64_t left = int64_t{block.Left} - shift.X;
    const int64_t top = int64_t{block.Top} - shift.Y;
    // The size comes from the clamped corners, so a box past the limit is cut off there rather
    // than shifted.
    const int32_t x = ClampToDrawn(left), y = ClampToDrawn(top);
    return {x, y, ClampToDrawn(left + block.Width) - x, ClampToDrawn(top + block.Height) - y,
            block.Kind};
}

Point DecisionExit(const BlockBox& decision, Link link) {
    return {link == Link::Next ? decision.X : decision.X + decision.W, decision.Y + decision.H / 2};
}

std::string_view ExitMeaning(Link link, bool altIsYes) {
    // With altIsYes, NextAlt means Tak and Next means Nie; without it, the other way round.
    return (link == Link::NextAlt) == altIsYes ? "Tak" : "Nie";
}

bool EndsWithoutArrow(const BlockBox& d, bool nodesShown) {
    return d.Kind == bkNode && !nodesShown;
}

Connector ConnectorEnds(BlockBox s, BlockBox d, Link link, bool nodesShown) {
    Connector c;
    // An input/output block at either end always links bottom middle to top middle, whatever the
    // positions.
    if (s.Kind == bkInputOutput || d.Kind == bkInputOutput) {
        c.Start = {s.X + s.W / 2, s.Y + s.H};
        c.End = {d.X + d.W / 2, d.Y};
    } else {
        // Helper nodes shrink to a 1 by 1 box at their centre, so connectors meet in their middle.
        if (d.Kind == bkNode) {
            d = AsPoint(d);
        }
        if (s.Kind == bkNode) {
            s = AsPoint(s);
        }
        // Centre to centre stays only when the boxes overlap both across and down.
        c.Start = Centre(s);
        c.End = Centre(d);
        // Later tests win, so a vertical separation beats a horizontal one.
        if (s.X > d.X + d.W) {
            c.Start = {s.X, s.Y + s.H / 2};
            c.End = {d.X + d.W, d.Y + d.H / 2};
        }
        if (d.X > s.X + s.W) {
            c.Start = {s.X + s.W, s.Y + s.H / 2};
            c.End = {d.X, d.Y + d.H / 2};
        }
        if (s.Y > d.Y + d.H) {
            c.Start = {s.X + s.W / 2, s.Y};
            c.End = {d.X + d.W / 2, d.Y + d.H};
        }
        if (s.Y + s.H < d.Y) {
            c.Start = {s.X + s.W / 2, s.Y + s.H};
            c.End = {d.X + d.W / 2, d.Y};
        }
    }
    // Decision ends override every case above, including the input/output one.
    if (s.Kind == bkDecision) {
        c.Start = DecisionExit(s, link);
    }
    if (d.Kind == bkDecision) {
        c.End = {d.X + d.W / 2, d.Y};
    }
    c.Plain = EndsWithoutArrow(d, nodesShown);
    return c;
}

void DrawConnector(Picture& picture, const Connector& connector, bool straight) {
    if (!straight) {
        DrawOrthogonal(picture, connector.Start, connector.End);
    } else if (connector.Plain) {
        picture.Add(MoveToOp{connector.Start});
        picture.Add(LineToOp{connector.End});
    } else {
        DrawArrow(picture, connector.Start, connector.End);
    }
}

void DrawChain(Picture& picture, const std::vector<Point>& chain, bool plain) {
    if (chain.size() < 2) {
        return;
    }
    picture.Add(MoveToOp{chain.front()});
    const size_t last = chain.size() - 1;
    for (size_t k = 1; k < last; ++k) {
        picture.Add(LineToOp{chain[k]});
    }
    // A zero-length last segment gives ArrowFrom no direction, so it is drawn as a plain line.
    if (plain || chain[last - 1] == chain[last]) {
        picture.Add(LineToOp{chain[last]});
    } else {
        ArrowFrom(picture, chain[last - 1], chain[last]);
    }
}
