/*
 * Renders a picture into an in-memory SVG document. The canvas from PictureCanvas becomes both the
 * view box and the pixel size, and the screen's resolution fixes the physical size. A new replayer
 * at the screen's pixels per inch paints it, and ending the painter completes the document in the
 * buffer before it is returned.
 */
#include "render/qt/PictureSvg.h"

#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

QByteArray PictureAsSvg(const Picture& picture, const QString& title) {
    QByteArray svg;
    QBuffer buffer(&svg);
    const QRectF canvas = PictureCanvas(picture);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(title);
    generator.setSize(canvas.size().toSize());
    generator.setViewBox(canvas);
    // The document's width and height then come out as the drawing's size on the screen.
    generator.setResolution(static_cast<int>(std::lround(ScreenPixelsPerInch())));
    QPainter painter(&generator);
    PictureReplayer(ScreenPixelsPerInch()).Replay(picture, painter, {});
    painter.end();
    return svg;
}
