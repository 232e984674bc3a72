/*
 * Picks colours against the palette in force. IsDark compares the lightness of the base colour
 * with that of the text colour, and each colour function returns its light-on-dark or
 * dark-on-light choice accordingly. MakePage copies the base and text colours into the window
 * roles, so a plain widget looks like a field.
 */
#include "windows/WindowColours.h"

#include <QWidget>

namespace WindowColours {

bool IsDark(const QPalette& palette) {
    // Example: a base of lightness 30 under text of 220 counts as dark; equal lightness counts as
    // light.
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

QColor Warning(const QPalette& palette) {
    return IsDark(palette) ? QColor(255, 130, 130) : QColor(160, 0, 0);
}

QColor Hint(const QPalette& palette) {
    return IsDark(palette) ? QColor(175, 175, 175) : QColor(96, 96, 96);
}

CodeColours Code(const QPalette& palette) {
    if (IsDark(palette)) {
        return {{130, 170, 255}, {230, 170, 100}, {120, 210, 120}, {160, 160, 160}};
    }
    return {{0, 0, 160}, {160, 80, 0}, {0, 120, 0}, {110, 110, 110}};
}

void MakePage(QWidget& widget) {
    // Without auto-fill, the changed Window colour would not be painted behind the widget.
    widget.setAutoFillBackground(true);
    QPalette page = widget.palette();
    page.setColor(QPalette::Window, page.color(QPalette::Base));
    page.setColor(QPalette::WindowText, page.color(QPalette::Text));
    widget.setPalette(page);
}

} // namespace WindowColours
