#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "render/Connector.h"
#include "render/Geometry.h"
#include "render/TextMetrics.h"
#include "render/ViewState.h"

#include <cstdint>
#include <vector>

// A link as Options::OrthogonalLinks draws it.
struct RoutedLink {
    std::vector<Point> Chain; // empty: the link leads to no block
    bool Plain = false;       // no arrowhead
};

// Routes a flowchart's links around its blocks and clear of its decisions' labels, in the
// renderer's shifted coordinates.
class LinkRouter {
public:
    LinkRouter(const Flowchart& chart, Point shift, bool nodesShown, const TextMetrics& metrics);

    RoutedLink Route(int32_t from, Link exit) const;

private:
    const Flowchart& Chart;
    Point Shift;
    bool NodesShown;
    std::vector<Rect> Obstacles;
    // By block number: how far each exit runs straight, past its label on a decision.
    std::vector<int32_t> NextRuns, AltRuns;
};

// While options.OrthogonalLinks holds, widens the view's extent (the blocks') to every routed
// link, so that exported pictures and the scrolled area hold the routes that pass outside.
void IncludeRoutedLinks(const Flowchart& chart, const Options& options, const TextMetrics& metrics,
                        ViewState& view);
