#include "render/LinkRoutes.h"

#include "render/DecisionLabels.h"
#include "render/OrthogonalRouter.h"

#include <algorithm>

namespace {

// Between a decision's label and a link passing it.
constexpr int32_t LabelGap = 4;

// The label's own exit runs just under it, so the gap is left out there.
Rect AroundLabel(const DecisionLabel& label) {
    return {label.TopLeft.X - LabelGap, label.TopLeft.Y - LabelGap,
            label.TopLeft.X + label.Extent.Width + LabelGap, label.TopLeft.Y + label.Extent.Height};
}

} // namespace

LinkRouter::LinkRouter(const Flowchart& chart, Point shift, bool nodesShown,
                       const TextMetrics& metrics)
    : Chart(chart), Shift(shift), NodesShown(nodesShown) {
    const auto count = static_cast<size_t>(std::max(chart.Count(), 0));
    NextRuns.assign(count + 1, 0);
    AltRuns.assign(count + 1, 0);
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const BlockBox b = DrawnBox(chart[i], shift);
        if (b.Kind == bkNode && !nodesShown) {
            continue; // a point the links pass through
        }
        Obstacles.push_back({b.X, b.Y, b.X + b.W, b.Y + b.H});
        if (b.Kind == bkDecision) {
            const auto labels = DecisionLabels(b, chart[i].AltIsYes != 0, metrics);
            const Rect left = AroundLabel(labels[0]), right = AroundLabel(labels[1]);
            // Each exit turns only past its label, by the margin kept from it.
            const auto at = static_cast<size_t>(i);
            NextRuns[at] = b.X - (left.Left - RouteMargin);
            AltRuns[at] = right.Right + RouteMargin - (b.X + b.W);
            Obstacles.push_back(left);
            Obstacles.push_back(right);
        }
    }
}

RoutedLink LinkRouter::Route(int32_t from, Link exit) const {
    const TBlock& source = Chart[from];
    const int32_t to = exit == Link::Next ? source.Next : source.NextAlt;
    if (!Chart.IsBlock(to)) {
        return {};
    }
    const auto at = static_cast<size_t>(from);
    const RouteEnds ends{DrawnBox(source, Shift), DrawnBox(Chart[to], Shift), exit,
                         exit == Link::Next ? NextRuns[at] : AltRuns[at], NodesShown};
    return {RouteLink(Obstacles, ends), EndsWithoutArrow(ends.To, NodesShown)};
}

void IncludeRoutedLinks(const Flowchart& chart, const Options& options, const TextMetrics& metrics,
                        ViewState& view) {
    if (!options.OrthogonalLinks || chart.Count() <= 0) {
        return;
    }
    int64_t minX = view.ExtentMinX, minY = view.ExtentMinY;
    int64_t maxX = view.ExtentMaxX, maxY = view.ExtentMaxY;
    const LinkRouter router(chart, {}, options.ShowNodes, metrics);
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
