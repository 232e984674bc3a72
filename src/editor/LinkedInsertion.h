#pragma once

#include "editor/EditorHost.h"

#include <cstdint>
#include <functional>

// Where a new block of that size goes: its top-left corner.
using Placement = std::function<Point(Size)>;

// A new block of kind where place puts it, selected, linked from block `from` through exit by
// the link rules, and carrying on as its own Next the link that exit had, so that it goes into a
// chain. Koniec has no exit: after it the block is only placed, and put in, it ends the chain
// there. One step of the history; gives
// the new block's number.
int32_t InsertLinked(EditorContext& context, int32_t from, BlockExit exit, int32_t kind,
                     const Placement& place, const SelectionSnapshot& before);

// Space between a block and one inserted after it: whole grid steps, at least a minimum.
int32_t InsertionGap(const ViewState& view);

// InsertLinked after block: below it with their centres on one vertical line, or, for a
// decision whose Next is taken and NextAlt free, beside it on NextAlt's side. When the new
// block would cover another, every block from its top down moves down to make room. Gives the
// new block's number.
int32_t InsertAfter(EditorContext& context, int32_t block, int32_t kind);
