#pragma once

enum class EditorKey { Left, Right, Up, Down, Tab, Enter, Escape };

// One key pressed on the work area, as the editor needs it.
struct KeyInput {
    EditorKey Key = EditorKey::Escape;
    bool Shift = false; // an arrow moves ten grid steps; Tab goes back
};
