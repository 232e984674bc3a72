#pragma once

#include "render/Picture.h"
#include "render/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// Pixels per inch of the primary screen, at which font points become drawing units; 96 when
// there is no screen.
double ScreenPixelsPerInch();

// The font sized in drawing units, so that it scales with the painter's transform.
QFont ToQFont(const Font& font, double pixelsPerInch);

QString FromWindows1250(std::string_view bytes);

// Measures in the drawing font, as the picture's replay draws it. Every redraw measures every
// block's text, which seldom changes, so sizes are remembered.
class QtTextMetrics : public TextMetrics {
public:
    explicit QtTextMetrics(double pixelsPerInch);
    Size Measure(std::string_view text) const override;

private:
    QFontMetrics Metrics;
    mutable std::unordered_map<std::string, Size> Known;
};
