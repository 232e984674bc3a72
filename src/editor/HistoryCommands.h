#pragma once

#include "editor/EditorHost.h"

// "Cofnij" and "Ponów": the blocks, their links, the selection and the group as they were
// before (after) the step, shown in the work area and the block properties window.
void UndoStep(EditorContext& context);
void RedoStep(EditorContext& context);
