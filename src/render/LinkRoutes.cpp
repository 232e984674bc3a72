/*
 * Routes every link of a chart once and stores the results by block number and exit. The obstacles
 * are each drawn block except hidden nodes, plus padded boxes around each decision's two labels.
 * Links are then routed in block order, and each one marks its lines as taken so that later ones
 * steer off them.
 */
#include "render/LinkRoutes.h"

#include "render/DecisionLabels.h"
#include "render/OrthogonalRouter.h"

#include <algorithm>
#include <utility>

namespace {

// Between a decision's label and a link passing it.
constexpr int32_t LabelGap = 4;

// The label's own exit runs just under it, so the gap is left out there.
Rect AroundLabel(const DecisionLabel& label) {
    // E.g. a label at (100, 50) measuring 30 by 12 gives (96, 46, 134, 62), padded on three sides
    // only.
    return {label.TopLeft.X - LabelGap, label.TopLeft.Y - LabelGap,
            label.TopLeft.X + label.Extent.Width + LabelGap, label.TopLeft.Y + label.Extent.Height};
}

} // namespace

LinkRouter::LinkRouter(const Flowchart& chart, Point shift, bool nodesShown,
                       const TextMetrics& metrics) {
    // A negative count counts as none. The vectors hold count + 1 entries so block numbers, which
    // start at 1, index them directly.
    const auto count = static_cast<size_t>(std::max(chart.Count(), 0));
    std::vector<Rect> rects;
    // By block number: how far each exit runs straight, past its label on a decision.
    std::vector<int32_t> nextRuns(count + 1, 0), altRuns(count + 1, 0);
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const BlockBox b = DrawnBox(chart[i], shift);
        if (b.Kind == bkNode && !nodesShown) {
            continue; // a point the links pass through
        }
        rects.push_back({b.X, b.Y, b.X + b.W, b.Y + b.H});
        if (b.Kind == bkDecision) {
            const auto labels = DecisionLabels(b, chart[i].AltIsYes != 0, metrics);
            const Rect left = AroundLabel(labels[0]), right = AroundLabel(labels[1]);
            // Each exit turns only past its label, by the margin kept from it.
            const auto at = static_cast<size_t>(i);
            // The Next exit leaves leftward, so its run spans from the box's left edge to
            // RouteMargin beyond the padded left label; the alternative exit's run mirrors this to
            // the right.
            nextRuns[at] = b.X - (left.Left - RouteMargin);
            altRuns[at] = right.Right + RouteMargin - (b.X + b.W);
            rects.push_back(left);
            rects.push_back(right);
        }
    }
    const RouteObstacles obstacles(std::move(rects));
    // Two slots per block number, at 2 × number plus 0 for Next and 1 for NextAlt. Slots 0 and 1
    // are unused, and a link without a target keeps an empty chain.
    Routes.resize(2 * (count + 1));
    TakenLines taken;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& source = chart[i];
        const auto at = static_cast<size_t>(i);
        for (const auto& [to, exit] :
             {std::pair{source.Next, Link::Next}, {source.NextAlt, Link::NextAlt}}) {
            if (!chart.IsBlock(to)) {
                continue;
            }
            const RouteEnds ends{DrawnBox(source, shift), DrawnBox(chart[to], shift), exit,
                                 exit == Link::Next ? nextRuns[at] : altRuns[at], nodesShown};
            RoutedLink& route = Routes[2 * at + (exit == Link::Next ? 0 : 1)];
            route = {RouteLink(obstacles, ends, taken), EndsWithoutArrow(ends.To, nodesShown)};
            // Taking each route as soon as it is found is what lets later links avoid it, so the
            // routes depend on block order.
            taken.Take(route.Chain);
        }
    }
}

const RoutedLink& LinkRouter::Route(int32_t from, Link exit) const {
    // There is no bounds check: from must lie between 0 and the count of the chart the router was
    // built from.
    return Routes[2 * static_cast<size_t>(from) + (exit == Link::Next ? 0 : 1)];
}

void IncludeRoutedLinks(const Flowchart& chart, const Options& options, const TextMetrics& metrics,
                        ViewState& view) {
    if (!options.OrthogonalLinks || chart.Count() <= 0) {
        return;
    }
    // Starts from the block extent; a zero shift keeps the route points in the same drawing units.
    int64_t minX = view.ExtentMinX, minY = view.ExtentMinY;
    int64_t maxX = view.ExtentMaxX, maxY = view.ExtentMaxY;
    const LinkRouter router(chart, {}, options.ShowNodes, metrics);
    // Empty chains add nothing, so links without a target leave the extent as it is.
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        for (const Link exit : {Link::Next, Link::NextAlt}) {
            for (const Point p : router.Route(i, exit).Chain) {
                minX = std::min<int64_t>(minX, p.X);
                minY = std::min<int64_t>(minY, p.Y);
                maxX = std::max<int64_t>(maxX, p.X);
                maxY = std::max<int64_t>(maxY, p.Y);
            }
        }
    }
    StoreExtent(view, minX, minY, maxX, maxY);
}
