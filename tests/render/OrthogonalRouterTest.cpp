/*
 * Tests RouteLink, which joins an exit of one block box to the entry of another with a chain of
 * level and upright segments that keeps out of the interiors of obstacle rectangles. It also tests
 * the cell lookup in RouteObstacles, lane keeping through TakenLines, and LinkRouter on the
 * shipped examples. For each case the obstacles are both ends plus the listed others, with a node
 * counted only when nodes are shown. The resulting chain is checked for its shape, its ends and
 * the way it leaves and enters decisions.
 */
#include "render/OrthogonalRouter.h"

#include "FakeTextMetrics.h"
#include "core/AlgFile.h"
#include "render/DecisionLabels.h"
#include "render/LinkRoutes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A BlockBox holds a corner with a width and height. A Rect holds both corners.
Rect RectOf(const BlockBox& b) {
    return {b.X, b.Y, b.X + b.W, b.Y + b.H};
}

// Writes a chain as (x,y)(x,y)… for failure messages.
std::string Describe(const std::vector<Point>& chain) {
    std::string text;
    for (const Point p : chain) {
        text += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    }
    return text;
}

// Every segment horizontal or vertical, no segment empty.
bool IsOrthogonal(const std::vector<Point>& chain) {
    for (size_t k = 1; k < chain.size(); ++k) {
        const Point a = chain[k - 1], b = chain[k];
        // Exactly one coordinate must change on each segment. Equal X and equal Y together is a
        // zero-length step, and neither equal is a diagonal. Both fail.
        if ((a.X == b.X) == (a.Y == b.Y)) {
            return false;
        }
    }
    // A single point, or no point, is not a route.
    return chain.size() >= 2;
}

// True only for points on the box's border, including its corners. Points strictly inside or
// outside fail.
bool OnOutline(Point p, const BlockBox& b) {
    const bool acrossX = p.X >= b.X && p.X <= b.X + b.W;
    const bool acrossY = p.Y >= b.Y && p.Y <= b.Y + b.H;
    return (acrossX && (p.Y == b.Y || p.Y == b.Y + b.H)) ||
           (acrossY && (p.X == b.X || p.X == b.X + b.W));
}

struct RouteCase {
    const char* name;
    BlockBox from, to;
    Link exit;
    bool nodesShown;
    std::vector<BlockBox> others; // in the way or beside
    // Left empty where the exact chain is not fixed and only the general checks after routing
    // apply.
    std::optional<std::vector<Point>> expected;
};

constexpr BlockBox Process(int32_t x, int32_t y) {
    return {x, y, 60, 40, bkProcess};
}
constexpr BlockBox Decision(int32_t x, int32_t y) {
    return {x, y, 70, 70, bkDecision};
}
// Process boxes are 60 by 40, decisions 70 by 70 and nodes 15 by 15, so a node's centre is its
// corner plus 7, which is 15 / 2 rounded down.
constexpr BlockBox Node(int32_t x, int32_t y) {
    return {x, y, 15, 15, bkNode};
}

// How far a decision's exit must run level before it may turn, so that it passes the Tak/Nie
// label. Only decision starts are given it.
constexpr int32_t LabelRun = 25;

TEST(OrthogonalRoute, ClearChainsFromExitToEntry) {
    // Worked chains: straight below runs from the bottom centre (30, 40) to the top centre (30,
    // 100). For below and aside, the step across sits at y 120, halfway between the first bottom
    // at 40 and the second top at 200. A decision at (100, 0) leaves by Next from its left vertex
    // (100, 35). Process(77, 0) has its bottom centre at x 107, straight above the node's centre.
    const RouteCase cases[] = {
        {"straight below",
         Process(0, 0),
         Process(0, 100),
         Link::Next,
         true,
         {},
         std::vector<Point>{{30, 40}, {30, 100}}},
        {"beside: side to side",
         Process(0, 0),
         Process(200, 0),
         Link::Next,
         true,
         {},
         std::vector<Point>{{60, 20}, {200, 20}}},
        {"below and aside: one step across between them",
         Process(0, 0),
         Process(200, 200),
         Link::Next,
         true,
         {},
         std::vector<Point>{{30, 40}, {30, 120}, {230, 120}, {230, 200}}},
        {"loop back past the blocks between",
         Process(0, 200),
         Process(0, 0),
         Link::Next,
         true,
         {Process(0, 100), {-20, 140, 100, 40, bkProcess}},
         std::nullopt},
        {"a block in the way",
         Process(0, 0),
         Process(0, 200),
         Link::Next,
         true,
         {{-10, 100, 80, 40, bkProcess}},
         std::nullopt},
        {"decision: Next leaves left and turns down",
         Decision(100, 0),
         Process(0, 150),
         Link::Next,
         true,
         {},
         std::vector<Point>{{100, 35}, {30, 35}, {30, 150}}},
        {"decision: NextAlt leaves right and turns down",
         Decision(100, 0),
         Process(200, 150),
         Link::NextAlt,
         true,
         {},
         std::vector<Point>{{170, 35}, {230, 35}, {230, 150}}},
        {"decision: Next to the block below runs past its label first",
         Decision(100, 0),
         Process(105, 150),
         Link::Next,
         true,
         {},
         std::nullopt},
        {"loop back into a decision comes down on its top",
         Process(100, 250),
         Decision(95, 0),
         Link::Next,
         true,
         {Process(100, 130)},
         std::nullopt},
        {"hidden node: a point reached at its centre",
         Process(77, 0),
         Node(100, 100),
         Link::Next,
         false,
         {},
         std::vector<Point>{{107, 40}, {107, 107}}},
        {"shown node: entered at its top",
         Process(77, 0),
         Node(100, 100),
         Link::Next,
         true,
         {},
         std::vector<Point>{{107, 40}, {107, 100}}},
        {"hidden node: left from its centre",
         Node(100, 100),
         Process(200, 200),
         Link::Next,
         false,
         {},
         std::nullopt},
        {"a block linked to itself goes round it",
         Process(0, 0),
         Process(0, 0),
         Link::Next,
         true,
         {},
         std::nullopt},
    };
    for (const RouteCase& c : cases) {
        std::vector<Rect> obstacles;
        // Both ends are obstacles as well, so a route may touch their outlines but never run
        // through them. A hidden node is left out because routes reach its centre.
        for (const BlockBox& b : {c.from, c.to}) {
            if (b.Kind != bkNode || c.nodesShown) {
                obstacles.push_back(RectOf(b));
            }
        }
        for (const BlockBox& b : c.others) {
            obstacles.push_back(RectOf(b));
        }
        // The label run applies only when the link starts at a decision. Every other start may
        // turn at once.
        const int32_t run = c.from.Kind == bkDecision ? LabelRun : 0;
        const std::vector<Point> chain =
            RouteLink(RouteObstacles(obstacles), {c.from, c.to, c.exit, run, c.nodesShown});
        const std::string shown = std::string(c.name) + ": " + Describe(chain);
        if (c.expected) {
            EXPECT_EQ(chain, *c.expected) << shown;
        }
        // An ASSERT, because the checks below index chain[1] and chain.size() - 2 and need at
        // least two points.
        ASSERT_TRUE(IsOrthogonal(chain)) << shown;
        for (const Rect& r : obstacles) {
            for (size_t k = 1; k < chain.size(); ++k) {
                EXPECT_FALSE(CrossesInterior(chain[k - 1], chain[k], r)) << shown;
            }
        }
        const Point first = chain.front(), last = chain.back();
        if (c.from.Kind == bkNode && !c.nodesShown) {
            // A hidden node is left and reached at its centre, 7 in from its corner.
            EXPECT_EQ(first, (Point{c.from.X + 7, c.from.Y + 7})) << shown;
        } else {
            EXPECT_TRUE(OnOutline(first, c.from)) << shown;
        }
        if (c.to.Kind == bkNode && !c.nodesShown) {
            EXPECT_EQ(last, (Point{c.to.X + 7, c.to.Y + 7})) << shown;
        } else {
            EXPECT_TRUE(OnOutline(last, c.to)) << shown;
        }
        // The arrowhead fits on the last segment.
        const Point beforeLast = chain[chain.size() - 2];
        // Segments are level or upright, so the sum of both differences is the last segment's
        // length, which must be at least 13.
        EXPECT_GE(std::abs(last.X - beforeLast.X) + std::abs(last.Y - beforeLast.Y), 13) << shown;
        if (c.from.Kind == bkDecision) {
            // The side vertex of its exit, then straight on past the label.
            const int32_t side = c.exit == Link::Next ? -1 : 1;
            EXPECT_EQ(first, (Point{c.exit == Link::Next ? c.from.X : c.from.X + c.from.W,
                                    c.from.Y + c.from.H / 2}))
                << shown;
            EXPECT_EQ(chain[1].Y, first.Y) << shown;
            // Multiplying by side turns the leftward run of Next into a positive distance. Either
            // exit must then go at least 25 beyond its vertex before the first turn.
            EXPECT_GE((chain[1].X - first.X) * side, LabelRun) << shown;
        }
        // A link into a decision ends at its top vertex and comes down onto it: the point before
        // has the same X and a smaller Y.
        if (c.to.Kind == bkDecision) {
            EXPECT_EQ(last, (Point{c.to.X + c.to.W / 2, c.to.Y})) << shown;
            EXPECT_EQ(beforeLast.X, last.X) << shown;
            EXPECT_LT(beforeLast.Y, last.Y) << shown;
        }
    }
}

// The cells only narrow the search: every rectangle that meets an area is among those near it,
// on either side of zero, across many cells or too large for any.
TEST(RouteObstacles, NearHoldsEveryRectangleThatMeetsTheArea) {
    std::vector<Rect> rects;
    // Thirteen rectangles on both sides of zero, 97 apart across and 61 apart down, whose widths
    // grow with k squared. The widest ones span several cells.
    for (int32_t k = -6; k <= 6; ++k) {
        rects.push_back({k * 97, -k * 61, k * 97 + 40 + k * k * 9, -k * 61 + 30});
    }
    rects.push_back({-(1 << 29), -5, 1 << 29, 5}); // past the cells' reach
    const RouteObstacles obstacles(rects);
    for (int32_t x = -800; x <= 800; x += 53) {
        for (int32_t y = -500; y <= 500; y += 47) {
            // Areas from a single point up to a strip 40000 wide, which covers many cells at once.
            for (const Size size : {Size{0, 0}, Size{90, 3}, Size{5, 700}, Size{40000, 10}}) {
                const Rect area{x, y, x + size.Width, y + size.Height};
                const std::vector<size_t> near = obstacles.Near(area);
                for (size_t i = 0; i < rects.size(); ++i) {
                    const Rect& r = rects[i];
                    // Touching edges count as meeting, because the bounds are compared
                    // inclusively.
                    const bool meets = r.Left <= area.Right && area.Left <= r.Right &&
                                       r.Top <= area.Bottom && area.Top <= r.Bottom;
                    if (meets) {
                        EXPECT_TRUE(std::find(near.begin(), near.end(), i) != near.end())
                            << "rectangle " << i << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

// Links between the same two rows would run along one line; the next keeps a lane beside it.
TEST(OrthogonalRoute, ALinkKeepsOffTheLinesOfThoseRoutedBefore) {
    const BlockBox from = Process(0, 0), to = Process(200, 200);
    const RouteObstacles obstacles({RectOf(from), RectOf(to)});
    const RouteEnds ends{from, to, Link::Next, 0, true};
    TakenLines taken;
    const std::vector<Point> first = RouteLink(obstacles, ends, taken);
    taken.Take(first);
    // A positive count shows that Take recorded the first chain's lines.
    EXPECT_GT(taken.Shared(first), 0);
    const std::vector<Point> next = RouteLink(obstacles, ends, taken);
    EXPECT_EQ(taken.Shared(next), 0) << Describe(first) << " then " << Describe(next);
    // The second route avoids the first one's lines but still leaves from and arrives at the same
    // points.
    EXPECT_EQ(next.front(), first.front());
    EXPECT_EQ(next.back(), first.back());
}

// What a link must not pass through: every block drawn, and the Tak/Nie labels.
std::vector<Rect> Covered(const Flowchart& chart, bool nodesShown, const TextMetrics& metrics) {
    // Each drawn block counts, with a node only when nodes are shown. Each label of a decision
    // counts as a rectangle built from its corner and its measured extent.
    std::vector<Rect> covered;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const BlockBox b = DrawnBox(chart[i], {});
        if (b.Kind != bkNode || nodesShown) {
            covered.push_back(RectOf(b));
        }
        if (b.Kind == bkDecision) {
            // AltIsYes decides on which side each label goes, so it is passed on as the chart
            // stores it.
            for (const DecisionLabel& label : DecisionLabels(b, chart[i].AltIsYes != 0, metrics)) {
                covered.push_back({label.TopLeft.X, label.TopLeft.Y,
                                   label.TopLeft.X + label.Extent.Width,
                                   label.TopLeft.Y + label.Extent.Height});
            }
        }
    }
    return covered;
}

// The examples as students see them: with nodes shown and hidden, no link of any of them
// passes through a block or a decision's label.
TEST(OrthogonalRoute, NoLinkOfTheExamplesCrossesABlock) {
    // The fake metrics give labels predictable sizes, so the covered rectangles do not depend on
    // installed fonts.
    const FakeTextMetrics metrics;
    int examples = 0;
    // directory_iterator does not recurse, so only the .alg files directly in the examples folder
    // are routed.
    for (const auto& entry : std::filesystem::directory_iterator(TRELINDO_EXAMPLES)) {
        if (entry.path().extension() != ".alg") {
            continue;
        }
        ++examples;
        Flowchart chart;
        ASSERT_EQ(ReadAlgFile(entry.path(), chart), AlgFileStatus::Ok) << entry.path();
        for (const bool nodesShown : {true, false}) {
            const LinkRouter router(chart, {}, nodesShown, metrics);
            const std::vector<Rect> covered = Covered(chart, nodesShown, metrics);
            for (int32_t from = 1; from <= chart.Count(); ++from) {
                for (const Link exit : {Link::Next, Link::NextAlt}) {
                    // Every block and both exits are routed. A chain with fewer than two points
                    // has no segment, so the check below skips it.
                    const std::vector<Point> chain = router.Route(from, exit).Chain;
                    for (const Rect& r : covered) {
                        for (size_t k = 1; k < chain.size(); ++k) {
                            EXPECT_FALSE(CrossesInterior(chain[k - 1], chain[k], r))
                                << entry.path().filename() << ": link of block " << from
                                << " crosses " << r.Left << "," << r.Top << "-" << r.Right << ","
                                << r.Bottom << ": " << Describe(chain);
                        }
                    }
                }
            }
        }
    }
    // At least one example must be read, so an empty or wrong folder cannot pass without checking
    // anything.
    EXPECT_GT(examples, 0);
}

} // namespace
