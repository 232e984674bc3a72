/*
 * Turns a recorded picture into exported file bytes and writes them. ExportRefusal lets only PNG
 * fail early, when the bitmap would exceed MaxImagePixels. PictureFileBytes hands SVG, PDF and PNG
 * to their writers, encoding the PNG into memory, and lets EMF fall through to the metafile
 * writer. SaveWholeFile passes the bytes to the same saving routine that flowcharts use.
 */
#include "render/qt/PictureFile.h"

#include "core/FileSaving.h"
#include "core/Utf8Path.h"
#include "render/qt/PictureEmf.h"
#include "render/qt/PictureImage.h"
#include "render/qt/PicturePdf.h"
#include "render/qt/PictureSvg.h"

#include <QBuffer>

QString ExportRefusal(const Picture& picture, ExportFormat format, const PngOptions& options) {
    if (format != ExportFormat::Png) {
        return {};
    }
    const QSize size = ImageSize(picture, options);
    // The product is taken in 64 bits so large sides cannot overflow int. For example, 10,000 by
    // 6,000 is 60,000,000 pixels, which is over the limit and refused.
    if (qint64{size.width()} * size.height() <= MaxImagePixels) {
        return {};
    }
    return QStringLiteral("Obraz byłby za duży: %1 × %2 pikseli, a najwięcej można zapisać %3 "
                          "pikseli. Zmniejsz skalę albo zbliż bloki do siebie.")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxImagePixels);
}

QByteArray PictureFileBytes(const Picture& picture, ExportFormat format, const PngOptions& options,
                            const QString& title) {
    switch (format) {
    case ExportFormat::Svg:
        return PictureAsSvg(picture, title);
    case ExportFormat::Pdf:
        return PictureAsPdf(picture, title);
    case ExportFormat::Png: {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const QImage image = PictureAsImage(picture, options);
        // A null image, from the size limit or a failed allocation, or a failed encoding gives
        // empty bytes rather than a partial file.
        if (image.isNull() || !image.save(&buffer, "PNG")) {
            return {};
        }
        return png;
    }
    // EMF leaves the switch to be converted below, and so would any value the switch does not
    // name.
    case ExportFormat::Emf:
        break;
    }
    const std::vector<uint8_t> emf = PictureAsEmf(picture);
    return {reinterpret_cast<const char*>(emf.data()), static_cast<qsizetype>(emf.size())};
}

bool SaveWholeFile(const QString& name, const QByteArray& bytes) {
    // Every byte is checked on its way to the disk, which a buffered QSaveFile does not do.
    return !SaveFileContent(PathFromUtf8(name.toStdString()),
                            std::vector<uint8_t>(bytes.begin(), bytes.end()));
}
