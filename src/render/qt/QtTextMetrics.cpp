/*
 * Connects the picture's fonts and Windows-1250 texts to Qt: the screen's pixels per inch, fonts
 * sized in pixels, byte-to-character conversion, and measuring in the default font with a bounded
 * cache.
 */
#include "render/qt/QtTextMetrics.h"

#include "core/Rounding.h"
#include "core/Windows1250.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

double ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QFont ToQFont(const Font& font, double pixelsPerInch) {
    QFont qfont(QString::fromStdString(font.Name));
    // Points become pixels at 72 points per inch, rounded half-even, never below 1: 10 pt at 96
    // ppi is 13.33, giving 13 pixels.
    qfont.setPixelSize(std::max(1, RoundHalfEven(font.PointSize * pixelsPerInch / 72.0)));
    return qfont;
}

QString FromWindows1250(std::string_view bytes) {
    // Each byte gives exactly one character, so the string is allocated at full length and filled
    // in place.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[static_cast<qsizetype>(i)] =
            QChar(Windows1250::ToUnicode(static_cast<uint8_t>(bytes[i])));
    }
    return text;
}

QtTextMetrics::QtTextMetrics(double pixelsPerInch) : Metrics(ToQFont(Font{}, pixelsPerInch)) {}

Size QtTextMetrics::Measure(std::string_view text) const {
    // Texts typed one character at a time leave many stale entries behind.
    constexpr size_t MaxKnown = 10000;
    std::string key(text);
    if (const auto found = Known.find(key); found != Known.end()) {
        return found->second;
    }
    // When the cache is full, all of it is dropped at once, not entry by entry.
    if (Known.size() >= MaxKnown) {
        Known.clear();
    }
    // The width is the horizontal advance of the converted text; the height is the font's line
    // height, the same for every text.
    const Size size{Metrics.horizontalAdvance(FromWindows1250(text)), Metrics.height()};
    Known.emplace(std::move(key), size);
    return size;
}
