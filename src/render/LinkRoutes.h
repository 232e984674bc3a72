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

// Routes a flowchart's links around its blocks, clear of its decisions' labels and, where it
// can, off each other's lines, in the renderer's shifted coordinates. Every link is routed at
// once, block by block, so a link's route does not depend on which ones are asked for.
class LinkRouter {
public:
    LinkRouter(const Flowchart& chart, Point shift, bool nodesShown, const TextMetrics& metrics);

    const RoutedLink& Route(int32_t from, Link exit) const;

private:
    std::vector<RoutedLink> Routes; // Next and NextAlt of each block, by block number
};

// While options.OrthogonalLinks holds, widens the view's extent (the blocks') to every routed
// link, so that exported pictures and the scrolled area hold the routes that pass outside.
void IncludeRoutedLinks(const Flowchart& chart, const Options& options, const TextMetrics& metrics,
                        ViewState& view);
