#include "render/qt/PictureImage.h"

#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QPainter>
#include <cmath>

QImage PictureAsImage(const Picture& picture, const PngOptions& options) {
    const double scale = options.ScalePercent / 100.0;
    const QSizeF canvas = PictureCanvas(picture).size() * scale;
    QImage image(static_cast<int>(std::lround(canvas.width())),
                 static_cast<int>(std::lround(canvas.height())),
                 options.Transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(options.Transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    PictureReplayer(ScreenPixelsPerInch()).Replay(picture, painter, {scale, 0, 0});
    return image;
}
