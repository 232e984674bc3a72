/*
 * Reads the links among a chosen set of flowchart blocks for structure analysis and finds the
 * block where that set is entered. IsAmong is the membership test shared by both: a block number
 * inside the vector's range and marked true. LinkModel turns each link that leaves the set into 0.
 * EntryBlock picks the set's entry using the top-then-left reading order from ReadsBefore.
 */
#include "layout/LinkModel.h"

#include <memory>
#include <tuple>

namespace {

// Block 0 and numbers past the vector are never members, so a link to 0 or to a number outside the
// vector counts as leading nowhere.
bool IsAmong(const std::vector<bool>& among, int32_t block) {
    return block > 0 && static_cast<size_t>(block) < among.size() &&
           among[static_cast<size_t>(block)];
}

} // namespace

bool ReadsBefore(const TBlock& one, const TBlock& other) {
    // tie compares Top first and looks at Left only when the tops are equal.
    return std::tie(one.Top, one.Left) < std::tie(other.Top, other.Left);
}

FlowchartModel LinkModel(const Flowchart& chart, const std::vector<bool>& among, int32_t entry) {
    FlowchartModel model;
    model.Start = entry;
    // There is one slot more than the block count, so block numbers index the vector directly and
    // slot 0 stays unused.
    model.Blocks.resize(static_cast<size_t>(chart.Count()) + 1);
    // Every decision shares this one condition object instead of one read from its text, so no
    // text has to parse.
    const auto branches = std::make_shared<Test>();
    const auto link = [&](int32_t target) { return IsAmong(among, target) ? target : 0; };
    DescribeReachable(model, [&](int32_t number, BlockModel& info) {
        const TBlock& block = chart[number];
        info.Kind = block.Kind;
        if (block.Kind == bkDecision) {
            info.Condition = branches;
            // A decision's exits are stored yes first, then no; a branch that leaves the set
            // becomes 0.
            info.Exits = {link(block.YesExit()), link(block.NoExit())};
        } else if (block.Kind != bkEnd) {
            info.Exits = {link(block.Next)};
        }
    });
    return model;
}

int32_t EntryBlock(const Flowchart& chart, const std::vector<bool>& among) {
    std::vector<bool> linkedTo(among.size(), false);
    int32_t highest = 0;
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        if (!IsAmong(among, block)) {
            continue;
        }
        if (chart[block].Kind == bkStart) {
            // A Start block among the set wins at once, even before blocks checked later.
            return block;
        }
        if (highest == 0 || ReadsBefore(chart[block], chart[highest])) {
            highest = block;
        }
        const TBlock& b = chart[block];
        for (const int32_t target : {b.Next, b.Kind == bkDecision ? b.NextAlt : 0}) {
            // A block that links to itself is not counted as linked to, so a block that is only a
            // self-loop can still be the entry.
            if (IsAmong(among, target) && target != block) {
                linkedTo[static_cast<size_t>(target)] = true;
            }
        }
    }
    int32_t entry = 0;
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        if (IsAmong(among, block) && !linkedTo[static_cast<size_t>(block)] &&
            (entry == 0 || ReadsBefore(chart[block], chart[entry]))) {
            entry = block;
        }
    }
    // When every block is linked to by another, for example 3→5 and 5→3 with block 5 higher, no
    // unlinked block exists and the highest block (5) is returned.
    return entry != 0 ? entry : highest;
}
