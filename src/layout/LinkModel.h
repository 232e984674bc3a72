#pragma once

#include "codegen/ProgramModel.h"
#include "core/Flowchart.h"

#include <cstdint>
#include <vector>

// The flowchart's links among some of its blocks, as the structure analysis reads them: every
// decision branches, whatever its text, and a link that leaves the blocks leads nowhere. The
// texts play no part, so a flowchart that cannot run still has a structure.
FlowchartModel LinkModel(const Flowchart& chart, const std::vector<bool>& among, int32_t entry);

// Where the blocks are entered: the Start block among them, else the highest block that none of
// them links to, else the highest of them; 0 when there are none.
int32_t EntryBlock(const Flowchart& chart, const std::vector<bool>& among);

// Top to bottom, then left to right, as the eye reads a drawing.
bool ReadsBefore(const TBlock& one, const TBlock& other);
