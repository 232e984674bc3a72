#pragma once

#include "render/qt/QtTextMetrics.h"

#include <QGuiApplication>

// Text measured with the window's fonts for a command-line mode: real fonts need an
// application, but no display. One at a time, while the mode runs.
class OffscreenText {
public:
    explicit OffscreenText(char** argv);
    const TextMetrics& Metrics() const { return Measured; }

private:
    int Argc = 1;
    QGuiApplication Application;
    QtTextMetrics Measured;
};
