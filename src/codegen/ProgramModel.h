#pragma once

#include "codegen/CodeTree.h"
#include "core/Flowchart.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What every block of a flowchart does, in the terms of the generated code, and where each
// block leads. The flowchart is first prepared exactly as a run would prepare it.
struct BlockModel {
    int32_t Kind = 0;
    bool Reachable = false;
    std::vector<Instruction> Lines;
    std::shared_ptr<Test> Condition; // a decision whose first line is a condition
    // Where the block leads: the "Tak" and "Nie" exits of a decision, else the one Next link.
    // A link to no block is 0.
    std::vector<int32_t> Exits;
};

struct FlowchartModel {
    std::vector<BlockModel> Blocks; // index = block number; entry 0 unused
    int32_t Start = 0;
    std::vector<Variable> Variables;
};

struct ModelResult {
    std::optional<FlowchartModel> Model;
    std::string Problem; // UTF-8, why the flowchart cannot be written as code
};

ModelResult BuildModel(const Flowchart& chart);

// Walks the blocks reached from model.Start, which model.Blocks all hold: describe fills in a
// block's model, its Exits included, and the walk goes on along them.
void DescribeReachable(FlowchartModel& model,
                       const std::function<void(int32_t block, BlockModel& info)>& describe);
