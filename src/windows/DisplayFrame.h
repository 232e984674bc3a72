#pragma once

#include <chrono>

class QWidget;

// How long one frame of the screen showing widget lasts (60 Hz when the screen does not say):
// what changes faster than this during a run cannot be seen anyway.
std::chrono::nanoseconds FramePeriod(const QWidget& widget);
