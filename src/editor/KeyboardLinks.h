#pragma once

#include "editor/EditorHost.h"

#include <cstdint>

// Links made without the mouse: the selected block's exit to the block of that number, by the
// rules, messages and undo step of the CTRL/SHIFT click. False when no block is selected or the
// number names none.
bool LinkSelectedExit(EditorContext& context, BlockExit exit, int32_t target);
// The selected block's exit cleared, as a click on the block itself clears it.
bool UnlinkSelectedExit(EditorContext& context, BlockExit exit);
