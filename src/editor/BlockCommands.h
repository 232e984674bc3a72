#pragma once

#include "editor/EditorHost.h"

#include <cstdint>
#include <string_view>

// "Usuń blok" and the Delete key: removes the selected block, keeps the numbers dense and the
// links consistent, and selects the last block so that repeating it deletes backwards.
void DeleteSelectedBlock(EditorContext& context);

// "Wyśrodkuj w pionie": the marked blocks' centres onto the vertical middle of GroupRect.
void CentreVertically(EditorContext& context);
// "Wyśrodkuj w poziomie": the marked blocks' centres onto the horizontal middle of GroupRect.
void CentreHorizontally(EditorContext& context);

// The block properties window's edits of a block: its text (typing on into the same block is
// one step of the history) and which exit of a decision means "Tak".
void StoreText(EditorContext& context, int32_t block, std::string_view bytes);
void StoreAltIsYes(EditorContext& context, int32_t block, bool altIsYes);

enum class StarterTemplate {
    StartEnd,            // "Start - Koniec"
    StartProcessEnd,     // "Start - ... - Koniec"
    StartInputOutputEnd, // "Start - We/Wy - Koniec"
};

// A new document holding the template, centred in a main window of width x height pixels.
// Nothing happens when the user cancels the New command.
void InsertTemplate(EditorContext& context, StarterTemplate kind, int32_t width, int32_t height);
