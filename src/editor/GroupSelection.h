#pragma once

#include "editor/EditorHost.h"

#include <cstdint>
#include <vector>

// Marks exactly these blocks, as a rubber band that caught them does: two or more are a group
// that can be moved and centred; one alone is the selected block, shown in the properties.
void MarkGroup(EditorContext& context, const std::vector<int32_t>& blocks);

// "Zaznacz wszystko": every block marked, as a rubber band around all would.
void SelectAll(EditorContext& context);

// The marked blocks and the group's rectangle, moved by (dx, dy).
void MoveGroupBy(EditorContext& context, int32_t dx, int32_t dy);
