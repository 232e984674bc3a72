#pragma once

#include "editor/EditorHost.h"

#include <optional>

// The group, or else the selected block, as a flowchart of its own: the links among the copied
// blocks renumbered, those to blocks left behind dropped, no marks.
Flowchart CopyOfSelection(const Flowchart& chart, const EditorState& state);

// Appends the copies as a new marked group, one step named name: with their top-left corner at
// the drawing point at, or else moved on until no copy lies exactly on a block already there
// (or a thousand tries fail). Copies holding a block of no drawable kind are refused whole.
void PasteBlocks(EditorContext& context, const Flowchart& copies, std::optional<Point> at,
                 const char* name);

// "Wytnij": the copy of the selection, which is then deleted as one step.
Flowchart CutSelection(EditorContext& context);
