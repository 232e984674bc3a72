#include "render/qt/PictureImage.h"

#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

QSize ImageSize(const Picture& picture, const PngOptions& options) {
    // The canvas is scaled by ScalePercent, so an 800 by 600 canvas at 150 % becomes a 1200 by 900
    // bitmap.
    const QSizeF canvas = PictureCanvas(picture).size() * (options.ScalePercent / 100.0);
    const auto side = [](double length) {
        // Clamping before rounding keeps a negative or oversized length from overflowing int;
        // sides round to the nearest pixel.
        return static_cast<int>(std::lround(std::clamp(length, 0.0, double{INT_MAX})));
    };
    return {side(canvas.width()), side(canvas.height())};
}

QImage PictureAsImage(const Picture& picture, const PngOptions& options) {
    const QSize size = ImageSize(picture, options);
    if (qint64{size.width()} * size.height() > MaxImagePixels) {
        return {};
    }
    QImage image(size,
                 options.Transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // QImage comes back null when its memory cannot be allocated, and is passed on to the caller
    // in that state.
    if (image.isNull()) {
        return image;
    }
    image.fill(options.Transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    // Replays at the same pixels per inch as the screen, scaled by ScalePercent.
    PictureReplayer(ScreenPixelsPerInch())
        .Replay(picture, painter, {options.ScalePercent / 100.0, 0, 0});
    return image;
}
