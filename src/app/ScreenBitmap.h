#pragma once

#include <QImage>
#include <QSize>

// The bitmap the work area shows, as large as the screen. Where the system can, its memory is
// mapped in large pages, so that filling it the first time, at start-up, costs a few page faults
// instead of a thousand.
QImage MakeScreenBitmap(QSize size);
