/*
 * Turns the screen's refresh rate into the length of one frame; for example, 60 Hz gives 16666666
 * ns.
 */
#include "windows/DisplayFrame.h"

#include <QScreen>
#include <QWidget>

std::chrono::nanoseconds FramePeriod(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    const double rate = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    return std::chrono::nanoseconds(static_cast<int64_t>(1e9 / rate));
}
