#pragma once

#include "editor/EditorHost.h"

#include <cstdint>

inline constexpr const char* TwoWayLinkMessage = "Nie można połączyć bloku obustronnie!";
inline constexpr const char* NotDecisionMessage = "Wybrany blok nie jest blokiem warunkowym!";

// previous is the block selected before the press (0 = none), pressed the block under the
// pointer, before the selection as the press found it. A refusal shows its message and ends the
// press so that no drag follows.

// CTRL: previous.Next := pressed; on previous itself it removes the link instead.
void ApplyCtrlRule(EditorContext& context, int32_t previous, int32_t pressed,
                   const SelectionSnapshot& before);
// SHIFT: previous.NextAlt := pressed, for a decision block only.
void ApplyShiftRule(EditorContext& context, int32_t previous, int32_t pressed,
                    const SelectionSnapshot& before);
// A link dragged from an exit handle: CTRL's rule for Next, SHIFT's for NextAlt.
void ApplyExitRule(EditorContext& context, int32_t previous, BlockExit exit, int32_t pressed,
                   const SelectionSnapshot& before);
