#pragma once

#include "codegen/ProgramModel.h"

#include <cstdint>
#include <vector>

// The links of the reachable blocks as a graph, with its loops and the points where branches
// meet again. A Koniec block and a missing link are terminals: they end the code in place.
class FlowGraph {
public:
    static constexpr int32_t MissingLink = 0;

    explicit FlowGraph(const FlowchartModel& model);

    const std::vector<int32_t>& Exits(int32_t block) const;
    bool IsTerminal(int32_t target) const;
    const std::vector<int32_t>& Predecessors(int32_t block) const {
        return Preds[static_cast<size_t>(block)];
    }
    // Blocks that a loop closes on (the target of a link back into the path from Start).
    bool IsLoopHeader(int32_t block) const { return !LoopOf(block).empty(); }
    // The blocks of the loop headed by this block, the header included.
    const std::vector<int32_t>& LoopOf(int32_t header) const {
        return Loops[static_cast<size_t>(header)];
    }
    // The blocks reached from `from` before `stop` or a terminal.
    std::vector<int32_t> Region(int32_t from, int32_t stop) const;
    // Whether `to` can be reached from `from` before `stop` or a terminal.
    bool Reaches(int32_t from, int32_t to, int32_t stop) const;
    // Where every path from `from` meets first, within its region up to `stop`; 0 when the
    // paths meet only at `stop` or at terminals.
    int32_t Join(int32_t from, int32_t stop) const;

private:
    const FlowchartModel& Model;
    std::vector<std::vector<int32_t>> Preds;
    std::vector<std::vector<int32_t>> Loops;

    void FindLoops();
};
