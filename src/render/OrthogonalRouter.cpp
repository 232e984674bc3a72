#include "render/OrthogonalRouter.h"

#include "core/Block.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>
#include <queue>
#include <set>
#include <tuple>

namespace {

constexpr int32_t EntryRun = 16; // the arrowhead and a little more
constexpr int32_t ShortestExitRun = 10;
constexpr int64_t BendCost = 20;
constexpr int64_t SideCost = 35;     // a block left or entered by a side
constexpr int64_t BackCost = 60;     // a node left by its top or entered by its bottom
constexpr int64_t CrowdingCost = 40; // running along another link, besides twice the length
constexpr int32_t LaneGap = 8;       // between links that would run along one line
// Each try costs one pass over the obstacles; a link that needs more gives up on a clear way.
constexpr int MaxTries = 64;

struct Heading {
    int32_t X = 0;
    int32_t Y = 0;
};

constexpr Heading Up{0, -1}, Down{0, 1}, Leftward{-1, 0}, Rightward{1, 0};

// Where a link leaves or enters a block, and which way it runs there.
struct Port {
    Point At;
    Heading Way;
    int64_t Cost = 0;
};

// The chains tried: n segments, where the middle ones run along a free coordinate or beside the
// ends' straight runs.
enum class Shape {
    Straight,  // one segment
    Corner,    // two: out, then in
    Step,      // three: out to a free line across, over, in
    TurnFirst, // four: out to a free line across, over to the target's run, along, in
    TurnLast,  // four: out, over to a free line, along to the target, in
    Around,    // five: out, over to a free line, along past the target's run, back, in
};

constexpr Shape Shapes[] = {Shape::Straight,  Shape::Corner,   Shape::Step,
                            Shape::TurnFirst, Shape::TurnLast, Shape::Around};

bool IsHorizontal(Heading h) {
    return h.X != 0;
}
int32_t SignOf(Heading h) {
    return h.X + h.Y;
}

Point Centre(const BlockBox& b) {
    return {b.X + b.W / 2, b.Y + b.H / 2};
}

// A hidden node is a point that links pass through every way; a shown one is a mere joint,
// left and entered by any side alike. None for other blocks.
std::optional<std::vector<Port>> NodePorts(const BlockBox& b, bool nodesShown, bool inward) {
    if (b.Kind != bkNode) {
        return std::nullopt;
    }
    if (!nodesShown) {
        const Point c = Centre(b);
        return std::vector<Port>{{c, Down}, {c, Rightward}, {c, Leftward}, {c, Up}};
    }
    const int32_t centreX = b.X + b.W / 2, middle = b.Y + b.H / 2;
    std::vector<Port> ports{{{centreX, b.Y + b.H}, Down},
                            {{b.X + b.W, middle}, Rightward},
                            {{b.X, middle}, Leftward},
                            {{centreX, b.Y}, Up}};
    if (inward) {
        for (Port& port : ports) {
            port.Way = {-port.Way.X, -port.Way.Y};
        }
    }
    return ports;
}

// Links come into a block from above, and from the left where a decision's right exit reaches
// it; so they leave it downward or by its right side.
std::vector<Port> ExitsOf(const RouteEnds& ends) {
    const BlockBox& b = ends.From;
    if (auto ports = NodePorts(b, ends.NodesShown, false)) {
        return *ports;
    }
    if (b.Kind == bkDecision) {
        return {{DecisionExit(b, ends.Exit), ends.Exit == Link::Next ? Leftward : Rightward}};
    }
    const Port bottom{{b.X + b.W / 2, b.Y + b.H}, Down};
    if (b.Kind == bkInputOutput) {
        return {bottom};
    }
    return {bottom, {{b.X + b.W, b.Y + b.H / 2}, Rightward, SideCost}};
}

std::vector<Port> EntriesOf(const RouteEnds& ends) {
    const BlockBox& b = ends.To;
    if (auto ports = NodePorts(b, ends.NodesShown, true)) {
        return *ports;
    }
    const Port top{{b.X + b.W / 2, b.Y}, Down};
    if (b.Kind == bkDecision || b.Kind == bkInputOutput) {
        return {top};
    }
    const int32_t middle = b.Y + b.H / 2;
    return {top, {{b.X, middle}, Rightward, SideCost}, {{b.X + b.W, middle}, Leftward, SideCost}};
}

// One chain's geometry in the coordinates of its exit: A runs along the exit's heading, B across.
class Frame {
public:
    Frame(const Port& exit, const Port& entry, int32_t exitRun)
        : From(exit), To(entry), AlongX(IsHorizontal(exit.Way)),
          Parallel(IsHorizontal(exit.Way) == IsHorizontal(entry.Way)), ExitRun(exitRun) {}

    // Whether the shape's free coordinate is an A coordinate (else a B one); none for the
    // shapes without one.
    static bool HasFree(Shape s) { return s != Shape::Straight && s != Shape::Corner; }
    bool FreeAlongX(Shape s) const {
        const bool alongA = s == Shape::Step || s == Shape::TurnFirst;
        return alongA == AlongX;
    }

    bool Fits(Shape s) const {
        switch (s) {
        case Shape::Straight:
        case Shape::Step:
        case Shape::Around:
            return Parallel;
        default:
            return !Parallel;
        }
    }

    // The value of the free coordinate that makes the chain shortest, within what the runs at
    // both ends allow; 0 for shapes without one.
    int32_t Ideal(Shape s) const {
        if (!HasFree(s)) {
            return 0;
        }
        constexpr int64_t Far = std::numeric_limits<int32_t>::max();
        int64_t low = -Far, high = Far;
        const bool alongA = s == Shape::Step || s == Shape::TurnFirst;
        if (alongA) {
            Bound(A(From.At), SignOf(From.Way), ExitRun, low, high);
        }
        if (s == Shape::Step || s == Shape::TurnLast) {
            const int64_t end = alongA ? A(To.At) : B(To.At);
            Bound(end, -SignOf(To.Way), EntryRun, low, high);
        }
        const int64_t u0 = alongA ? A(From.At) : B(From.At);
        const int64_t u1 = alongA ? A(To.At) : B(To.At);
        const int64_t best = (u0 + u1) >> 1; // rounded down wherever the chart lies
        return static_cast<int32_t>(std::clamp(best, low, std::max(low, high)));
    }

    std::optional<std::vector<Point>> Build(Shape s, int32_t free) const {
        if (!Fits(s)) {
            return std::nullopt;
        }
        const int32_t a0 = A(From.At), b0 = B(From.At), a1 = A(To.At), b1 = B(To.At);
        const int32_t exitSign = SignOf(From.Way), entrySign = SignOf(To.Way);
        const auto ahead = [](int64_t from, int64_t to, int32_t sign, int32_t run) {
            return (to - from) * sign >= run;
        };
        const int32_t stubOut = a0 + exitSign * ExitRun;
        std::vector<Point> chain{From.At};
        switch (s) {
        case Shape::Straight:
            if (b0 != b1 || exitSign != entrySign || !ahead(a0, a1, exitSign, EntryRun)) {
                return std::nullopt;
            }
            break;
        case Shape::Corner:
            if (!ahead(a0, a1, exitSign, ExitRun) || !ahead(b0, b1, entrySign, EntryRun)) {
                return std::nullopt;
            }
            chain.push_back(Make(a1, b0));
            break;
        case Shape::Step:
            if (!ahead(a0, free, exitSign, ExitRun) || !ahead(free, a1, entrySign, EntryRun)) {
                return std::nullopt;
            }
            chain.insert(chain.end(), {Make(free, b0), Make(free, b1)});
            break;
        case Shape::TurnFirst: {
            if (!ahead(a0, free, exitSign, ExitRun)) {
                return std::nullopt;
            }
            const int32_t stubIn = b1 - entrySign * EntryRun;
            chain.insert(chain.end(), {Make(free, b0), Make(free, stubIn), Make(a1, stubIn)});
            break;
        }
        case Shape::TurnLast:
            if (!ahead(free, b1, entrySign, EntryRun)) {
                return std::nullopt;
            }
            chain.insert(chain.end(), {Make(stubOut, b0), Make(stubOut, free), Make(a1, free)});
            break;
        case Shape::Around: {
            const int32_t stubIn = a1 - entrySign * EntryRun;
            chain.insert(chain.end(), {Make(stubOut, b0), Make(stubOut, free), Make(stubIn, free),
                                       Make(stubIn, b1)});
            break;
        }
        }
        chain.push_back(To.At);
        return Simplified(chain);
    }

private:
    Port From, To;
    bool AlongX;
    bool Parallel;
    int32_t ExitRun;

    int32_t A(Point p) const { return AlongX ? p.X : p.Y; }
    int32_t B(Point p) const { return AlongX ? p.Y : p.X; }
    Point Make(int32_t a, int32_t b) const { return AlongX ? Point{a, b} : Point{b, a}; }

    // Narrows [low, high] to the values at least run past from in the direction sign.
    static void Bound(int64_t from, int32_t sign, int32_t run, int64_t& low, int64_t& high) {
        if (sign > 0) {
            low = std::max(low, from + run);
        } else {
            high = std::min(high, from - run);
        }
    }

    // Drops empty segments and joins straight runs; a chain that doubles back on itself is none.
    static std::optional<std::vector<Point>> Simplified(const std::vector<Point>& chain) {
        std::vector<Point> kept;
        for (const Point p : chain) {
            if (!kept.empty() && kept.back() == p) {
                continue;
            }
            if (kept.size() >= 2) {
                const Point a = kept[kept.size() - 2], b = kept.back();
                const bool sameLine = (a.X == b.X && b.X == p.X) || (a.Y == b.Y && b.Y == p.Y);
                if (sameLine) {
                    const bool onward = (int64_t{b.X} - a.X) * (int64_t{p.X} - b.X) +
                                            (int64_t{b.Y} - a.Y) * (int64_t{p.Y} - b.Y) >
                                        0;
                    if (!onward) {
                        return std::nullopt;
                    }
                    kept.back() = p;
                    continue;
                }
            }
            kept.push_back(p);
        }
        return kept;
    }
};

int64_t CostOf(const std::vector<Point>& chain, const Port& exit, const Port& entry) {
    int64_t length = 0;
    for (size_t k = 1; k < chain.size(); ++k) {
        length += std::abs(int64_t{chain[k].X} - chain[k - 1].X) +
                  std::abs(int64_t{chain[k].Y} - chain[k - 1].Y);
    }
    const auto bends = static_cast<int64_t>(chain.size()) - 2;
    return length + BendCost * bends + exit.Cost + entry.Cost;
}

// The obstacles whose inside the chain passes through, by index. Between its two ends the chain
// must also keep margin away from them; the end segments touch their blocks.
std::vector<size_t> Crossed(const std::vector<Point>& chain, const RouteObstacles& obstacles,
                            int32_t margin) {
    std::vector<size_t> crossed;
    const size_t last = chain.size() - 1;
    for (size_t k = 1; k <= last; ++k) {
        const Point a = chain[k - 1], b = chain[k];
        const int32_t keep = k == 1 || k == last ? 0 : margin;
        const Rect reach{std::min(a.X, b.X) - keep, std::min(a.Y, b.Y) - keep,
                         std::max(a.X, b.X) + keep, std::max(a.Y, b.Y) + keep};
        for (const size_t i : obstacles.Near(reach)) {
            const Rect& r = obstacles.All()[i];
            const Rect wide{r.Left - keep, r.Top - keep, r.Right + keep, r.Bottom + keep};
            if (CrossesInterior(a, b, wide)) {
                crossed.push_back(i);
            }
        }
    }
    std::sort(crossed.begin(), crossed.end());
    crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
    return crossed;
}

struct Try {
    int64_t Cost = 0;
    int64_t Order = 0; // among equal costs, the one offered first
    size_t Frame = 0;
    Shape Form = Shape::Straight;
    int32_t Free = 0;
    bool Crowded = false; // runs along a taken line, and its cost says so
    friend bool operator>(const Try& a, const Try& b) {
        return std::tie(a.Cost, a.Order) > std::tie(b.Cost, b.Order);
    }
};

// Best first over the shapes for every pair of ports: a chain blocked by obstacles offers the
// same shape with its free line moved just past each of them, so the search walks around what
// is in the way and stops at the cheapest clear chain.
class Search {
public:
    Search(const RouteObstacles& obstacles, const RouteEnds& ends, const TakenLines& taken)
        : Obstacles(obstacles), Taken(taken), Exits(ExitsOf(ends)), Entries(EntriesOf(ends)) {
        const int32_t exitRun = std::max(ShortestExitRun, ends.ExitRun);
        for (const Port& exit : Exits) {
            for (const Port& entry : Entries) {
                Frames.emplace_back(exit, entry, exitRun);
            }
        }
    }

    // The cheapest chain found that keeps RouteMargin from the obstacles; else the cheapest
    // that at least touches them only; else the one that crossed fewest.
    std::vector<Point> Run() {
        for (size_t frame = 0; frame < Frames.size(); ++frame) {
            for (const Shape shape : Shapes) {
                if (Frames[frame].Fits(shape)) {
                    Offer(frame, shape, Frames[frame].Ideal(shape));
                }
            }
        }
        std::optional<std::vector<Point>> squeezed;
        std::vector<Point> leastCrossing{Exits.front().At, Entries.front().At};
        size_t fewest = std::numeric_limits<size_t>::max();
        for (int tries = 0; tries < MaxTries && !Queue.empty(); ++tries) {
            const Try t = Queue.top();
            Queue.pop();
            const std::vector<Point> chain = *Frames[t.Frame].Build(t.Form, t.Free);
            const std::vector<size_t> crossed = Crossed(chain, Obstacles, RouteMargin);
            if (crossed.empty()) {
                const int64_t shared = t.Crowded ? 0 : Taken.Shared(chain);
                if (shared == 0) {
                    return chain;
                }
                // Kept as the last resort; the same shape a lane to either side comes first.
                Queue.push(
                    {t.Cost + CrowdingCost + 2 * shared, Order++, t.Frame, t.Form, t.Free, true});
                if (Frame::HasFree(t.Form)) {
                    Offer(t.Frame, t.Form, t.Free - LaneGap);
                    Offer(t.Frame, t.Form, t.Free + LaneGap);
                }
                continue;
            }
            if (!squeezed) {
                const size_t inside = Crossed(chain, Obstacles, 0).size();
                if (inside == 0) {
                    squeezed = chain;
                } else if (inside < fewest) {
                    fewest = inside;
                    leastCrossing = chain;
                }
            }
            if (Frame::HasFree(t.Form)) {
                const bool alongX = Frames[t.Frame].FreeAlongX(t.Form);
                for (const size_t i : crossed) {
                    const Rect& r = Obstacles.All()[i];
                    Offer(t.Frame, t.Form, (alongX ? r.Left : r.Top) - RouteClearance);
                    Offer(t.Frame, t.Form, (alongX ? r.Right : r.Bottom) + RouteClearance);
                }
            }
        }
        return squeezed ? *squeezed : leastCrossing;
    }

private:
    const RouteObstacles& Obstacles;
    const TakenLines& Taken;
    std::vector<Port> Exits, Entries;
    std::vector<Frame> Frames; // every exit with every entry
    std::priority_queue<Try, std::vector<Try>, std::greater<>> Queue;
    std::set<std::tuple<size_t, Shape, int32_t>> Offered;
    int64_t Order = 0;

    void Offer(size_t frame, Shape shape, int32_t free) {
        if (!Offered.emplace(frame, shape, free).second) {
            return;
        }
        if (const auto chain = Frames[frame].Build(shape, free)) {
            const Port& exit = Exits[frame / Entries.size()];
            const Port& entry = Entries[frame % Entries.size()];
            Queue.push({CostOf(*chain, exit, entry), Order++, frame, shape, free});
        }
    }
};

} // namespace

bool CrossesInterior(Point a, Point b, const Rect& r) {
    if (a.Y == b.Y) {
        return r.Top < a.Y && a.Y < r.Bottom && std::min(a.X, b.X) < r.Right &&
               std::max(a.X, b.X) > r.Left;
    }
    return r.Left < a.X && a.X < r.Right && std::min(a.Y, b.Y) < r.Bottom &&
           std::max(a.Y, b.Y) > r.Top;
}

std::vector<Point> RouteLink(const RouteObstacles& obstacles, const RouteEnds& ends,
                             const TakenLines& taken) {
    return Search(obstacles, ends, taken).Run();
}
