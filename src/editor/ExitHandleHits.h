#pragma once

#include "core/Flowchart.h"
#include "editor/EditorState.h"
#include "render/ExitHandles.h"
#include "render/ViewState.h"

#include <cstdint>
#include <optional>

// The handle of block within reach (drawing units) of at.
std::optional<ExitHandle> HandleUnder(const TBlock& block, Point at, int32_t reach);

// The block whose handles show with the pointer at `at`: the block under it, or else one whose
// handle it touches, as handles stick out of their blocks.
int32_t HoveredBlock(const Flowchart& chart, Point at, int32_t reach);

// The block whose handles the work area shows, 0 for none: with the select tool, the pointer
// resting over the drawing, no button down and no group marked.
int32_t HandlesBlock(const EditorState& state, const Flowchart& chart, const ViewState& view);

BlockExit ExitOf(Link link);
