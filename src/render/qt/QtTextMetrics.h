#pragma once

#include "render/Picture.h"
#include "render/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string_view>

// Pixels per inch of the primary screen, at which font points become drawing units; 96 when
// there is no screen.
double ScreenPixelsPerInch();

// The font sized in drawing units, so that it scales with the painter's transform.
QFont ToQFont(const Font& font, double pixelsPerInch);

QString FromWindows1250(std::string_view bytes);

// Measures in the drawing font, as the picture's replay draws it.
class QtTextMetrics : public TextMetrics {
public:
    explicit QtTextMetrics(double pixelsPerInch);
    Size Measure(std::string_view text) const override;

private:
    QFontMetrics Metrics;
};
