#pragma once

#include "render/Connector.h"
#include "render/Geometry.h"
#include "render/RouteObstacles.h"
#include "render/TakenLines.h"

#include <cstdint>
#include <vector>

// Routes go round a block this far from it, and keep at least RouteMargin from every block
// wherever there is room.
inline constexpr int32_t RouteClearance = 15;
inline constexpr int32_t RouteMargin = 6;

// One link to route: the boxes it joins and which exit of the source it leaves by.
struct RouteEnds {
    BlockBox From;
    BlockBox To;
    Link Exit = Link::Next;
    // How far the link runs straight from the source before its first bend (past a decision's
    // label); a shorter value still gives each link a short first run.
    int32_t ExitRun = 0;
    bool NodesShown = true; // hidden helper nodes are points that links pass through
};

// The link as a chain of horizontal and vertical segments, from the source's exit to the point
// where the last segment enters the target: the shortest, with fewest bends, among the chains
// tried that cross no obstacle's interior, running beside a taken line rather than along it
// where that costs little; when each chain tried crosses some obstacle, the one that crosses
// fewest. A decision leaves from its left vertex by Next and its right one by NextAlt and is
// entered at its top vertex; an input/output block is left at its bottom and entered at its
// top; other blocks prefer those sides too, else they are left by the right side and entered by
// either. A helper node is left and entered by any side alike.
std::vector<Point> RouteLink(const RouteObstacles& obstacles, const RouteEnds& ends,
                             const TakenLines& taken = TakenLines{});

// Whether the open segment from a to b, horizontal or vertical, passes through the inside of r.
bool CrossesInterior(Point a, Point b, const Rect& r);
