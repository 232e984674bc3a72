#include "render/qt/PicturePdf.h"

#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

// Makes a one-page PDF in memory whose page is exactly the picture's canvas, with no margins, and
// replays the picture onto it. The drawing is scaled to the writer's resolution and shifted so the
// canvas's top-left corner lands at the page's corner.
QByteArray PictureAsPdf(const Picture& picture, const QString& title) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // The document is complete once painter and writer are gone.
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Trelindo"));
        const double ppi = ScreenPixelsPerInch();
        const QRectF canvas = PictureCanvas(picture);
        // The canvas is in screen pixels, so a width of 960 pixels at 96 pixels per inch becomes
        // 960 * 72 / 96 = 720 points.
        writer.setPageLayout(QPageLayout(QPageSize(canvas.size() * 72.0 / ppi, QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        // Device units per canvas pixel; a 1200-dpi writer with a 96 ppi screen gives 12.5.
        const double scale = writer.resolution() / ppi;
        PictureReplayer(ppi).Replay(picture, painter,
                                    {scale, -canvas.left() * scale, -canvas.top() * scale});
    }
    return pdf;
}
