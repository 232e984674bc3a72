#pragma once

#include "editor/EditorHost.h"
#include "editor/KeyInput.h"

// The work area's keys: the arrows move the selected block or the group by a grid step, Tab and
// Shift+Tab select the next or previous block in table order, Enter opens the block properties,
// Escape drops the selection, the group and the mouse press in progress.
// True when the key ended a mouse press: the window must not pass that press's release on.
bool PressKey(EditorContext& context, const KeyInput& key);
