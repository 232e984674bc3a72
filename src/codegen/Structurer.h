#pragma once

#include "codegen/CodeTree.h"
#include "codegen/FlowGraph.h"

// Finds sequences, if/else and loops in the flowchart. A part that is none of these (a jump
// into a loop, a loop with several exits) becomes a state machine, as small as it can be.
Sequence StructureFlowchart(const FlowchartModel& model, const FlowGraph& graph);
