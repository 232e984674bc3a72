/*
 * Views a FlowchartModel as a graph. The constructor gathers predecessor lists for the reachable
 * blocks and then finds the loops; the query methods walk the exits on demand. Block numbers index
 * Preds, Loops and the model's Blocks directly, and 0 stands for a missing link rather than a
 * block. Region underlies both Reaches and Join: it bounds each search by a stop block and treats
 * terminals as ends. The graph holds a reference to the model, so the model must outlive it.
 */
#include "codegen/FlowGraph.h"

#include "core/Block.h"

#include <algorithm>
#include <unordered_map>

FlowGraph::FlowGraph(const FlowchartModel& model)
    : Model(model), Preds(model.Blocks.size()), Loops(model.Blocks.size()) {
    // Slot 0 is skipped. Unreachable blocks and terminal exits add no entries, so every
    // predecessor list names only reachable blocks.
    for (size_t block = 1; block < model.Blocks.size(); ++block) {
        if (!model.Blocks[block].Reachable) {
            continue;
        }
        for (const int32_t exit : model.Blocks[block].Exits) {
            if (!IsTerminal(exit)) {
                Preds[static_cast<size_t>(exit)].push_back(static_cast<int32_t>(block));
            }
        }
    }
    FindLoops();
}

const std::vector<int32_t>& FlowGraph::Exits(int32_t block) const {
    return Model.Blocks[static_cast<size_t>(block)].Exits;
}

// The MissingLink test comes first and short-circuits, so a missing link is never looked up for
// its kind.
bool FlowGraph::IsTerminal(int32_t target) const {
    return target == MissingLink || Model.Blocks[static_cast<size_t>(target)].Kind == bkEnd;
}

void FlowGraph::FindLoops() {
    // Depth-first from Start: a link to a block still on the path closes a loop.
    enum Mark { Unseen, OnPath, Done };
    // Depth-first search without recursion. Each path entry holds a block and the index of the
    // next exit to try.
    std::vector<Mark> marks(Model.Blocks.size(), Unseen);
    std::vector<std::pair<int32_t, size_t>> path{{Model.Start, 0}};
    marks[static_cast<size_t>(Model.Start)] = OnPath;
    std::vector<std::pair<int32_t, int32_t>> backLinks;
    while (!path.empty()) {
        auto& [block, next] = path.back();
        const std::vector<int32_t>& exits = Exits(block);
        // Once all exits are tried, the block leaves the path and is marked Done. A later link to
        // it is then not treated as closing a loop.
        if (next == exits.size()) {
            marks[static_cast<size_t>(block)] = Done;
            path.pop_back();
            continue;
        }
        const int32_t target = exits[next++];
        if (IsTerminal(target)) {
            continue;
        }
        // A link to a block still on the path closes a loop. With the path 1, 2, 3, a link 3→2
        // makes block 2 a header. Links to Done blocks are ignored.
        if (marks[static_cast<size_t>(target)] == OnPath) {
            backLinks.emplace_back(block, target);
        } else if (marks[static_cast<size_t>(target)] == Unseen) {
            marks[static_cast<size_t>(target)] = OnPath;
            path.emplace_back(target, 0);
        }
    }
    // Each loop body is collected by walking predecessors backwards from the back link's source.
    // The header is put in first, so the walk stops there. Two back links to the same header add
    // to one list.
    for (const auto& [from, header] : backLinks) {
        std::vector<int32_t>& loop = Loops[static_cast<size_t>(header)];
        if (loop.empty()) {
            loop.push_back(header);
        }
        std::vector<int32_t> pending{from};
        while (!pending.empty()) {
            const int32_t block = pending.back();
            pending.pop_back();
            // A block already collected, the header included, ends that branch of the walk, so no
            // block is added twice.
            if (std::find(loop.begin(), loop.end(), block) != loop.end()) {
                continue;
            }
            loop.push_back(block);
            for (const int32_t pred : Predecessors(block)) {
                pending.push_back(pred);
            }
        }
    }
    for (std::vector<int32_t>& loop : Loops) {
        // Sorted so that LoopOf lists a loop's blocks in ascending number.
        std::sort(loop.begin(), loop.end());
    }
}

// Depth-first from `from`; `stop` and terminals are never entered. `from` itself is always
// included, even when it equals `stop`. The result is sorted ascending.
std::vector<int32_t> FlowGraph::Region(int32_t from, int32_t stop) const {
    std::vector<int32_t> region;
    std::vector<bool> seen(Model.Blocks.size(), false);
    std::vector<int32_t> pending{from};
    seen[static_cast<size_t>(from)] = true;
    while (!pending.empty()) {
        const int32_t block = pending.back();
        pending.pop_back();
        region.push_back(block);
        for (const int32_t exit : Exits(block)) {
            if (!IsTerminal(exit) && exit != stop && !seen[static_cast<size_t>(exit)]) {
                seen[static_cast<size_t>(exit)] = true;
                pending.push_back(exit);
            }
        }
    }
    std::sort(region.begin(), region.end());
    return region;
}

// The method scans the exits of every region block, so a link to `stop` or back to `from` still
// counts. For example, Reaches(f, s, s) is true when some block in the region links to s.
bool FlowGraph::Reaches(int32_t from, int32_t to, int32_t stop) const {
    const std::vector<int32_t> region = Region(from, stop);
    return std::any_of(region.begin(), region.end(), [&](int32_t block) {
        const std::vector<int32_t>& exits = Exits(block);
        return std::find(exits.begin(), exits.end(), to) != exits.end();
    });
}

int32_t FlowGraph::Join(int32_t from, int32_t stop) const {
    // Immediate post-dominator of `from` (Cooper, Harvey and Kennedy) on the region with the
    // stop and the terminals merged into one sink, numbered 0 here.
    const std::vector<int32_t> region = Region(from, stop);
    // Region blocks are renumbered 1 to n in ascending block order. Any exit leaving the region,
    // whether to stop, a terminal or a missing link, maps to the sink, 0.
    std::unordered_map<int32_t, int32_t> local;
    for (size_t i = 0; i < region.size(); ++i) {
        local[region[i]] = static_cast<int32_t>(i) + 1;
    }
    const size_t count = region.size() + 1;
    std::vector<std::vector<int32_t>> successors(count);
    std::vector<std::vector<int32_t>> reversed(count);
    for (size_t i = 0; i < region.size(); ++i) {
        for (const int32_t exit : Exits(region[i])) {
            const auto found = local.find(exit);
            const int32_t target = found == local.end() ? 0 : found->second;
            successors[i + 1].push_back(target);
            reversed[static_cast<size_t>(target)].push_back(static_cast<int32_t>(i) + 1);
        }
    }
    // Post-order of the reversed graph from the sink.
    std::vector<int32_t> order;
    std::vector<int32_t> number(count, -1);
    std::vector<bool> seen(count, false);
    std::vector<std::pair<int32_t, size_t>> path{{0, 0}};
    seen[0] = true;
    while (!path.empty()) {
        auto& [node, next] = path.back();
        // A node is numbered only after all its reverse edges are tried, so the sink gets the
        // highest number.
        if (next == reversed[static_cast<size_t>(node)].size()) {
            number[static_cast<size_t>(node)] = static_cast<int32_t>(order.size());
            order.push_back(node);
            path.pop_back();
            continue;
        }
        const int32_t pred = reversed[static_cast<size_t>(node)][next++];
        if (!seen[static_cast<size_t>(pred)]) {
            seen[static_cast<size_t>(pred)] = true;
            path.emplace_back(pred, 0);
        }
    }
    // A node is left unnumbered only when it has no path to the sink, for example a block that can
    // only circle inside an endless loop.
    const auto self = static_cast<size_t>(local.at(from));
    if (number[self] < 0) {
        return 0; // `from` never reaches the sink: its paths do not meet
    }
    std::vector<int32_t> dominator(count, -1);
    dominator[0] = 0;
    // Moves whichever finger has the lower post-order number up its current post-dominator until
    // both fingers meet. The sink, numbered highest, is the ceiling.
    const auto intersect = [&](int32_t a, int32_t b) {
        while (a != b) {
            while (number[static_cast<size_t>(a)] < number[static_cast<size_t>(b)]) {
                a = dominator[static_cast<size_t>(a)];
            }
            while (number[static_cast<size_t>(b)] < number[static_cast<size_t>(a)]) {
                b = dominator[static_cast<size_t>(b)];
            }
        }
        return a;
    };
    for (bool changed = true; changed;) {
        changed = false;
        // The pass runs in reverse post-order, outward from the sink. The sink is skipped because
        // it post-dominates itself.
        for (auto node = order.rbegin(); node != order.rend(); ++node) {
            if (*node == 0) {
                continue;
            }
            int32_t candidate = -1;
            for (const int32_t succ : successors[static_cast<size_t>(*node)]) {
                // Successors that cannot reach the sink, or have no post-dominator yet, are
                // skipped. The passes repeat until no entry changes.
                if (number[static_cast<size_t>(succ)] < 0 ||
                    dominator[static_cast<size_t>(succ)] < 0) {
                    continue;
                }
                candidate = candidate < 0 ? succ : intersect(candidate, succ);
            }
            if (candidate >= 0 && dominator[static_cast<size_t>(*node)] != candidate) {
                dominator[static_cast<size_t>(*node)] = candidate;
                changed = true;
            }
        }
    }
    const int32_t join = dominator[self];
    // A join of 0 is the sink. Otherwise the local number maps back through the sorted region:
    // with region {4, 7, 9}, join 2 gives block 7.
    return join <= 0 ? 0 : region[static_cast<size_t>(join) - 1];
}
