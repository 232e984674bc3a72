#pragma once

#include <cstdint>

enum class MouseButton { Left, Middle, Right };

// One mouse event as the editor needs it: where, which button, which keys.
struct MouseInput {
    int32_t X = 0; // client pixels of the main window
    int32_t Y = 0;
    MouseButton Button = MouseButton::Left;
    bool Ctrl = false;
    bool Shift = false;
};
