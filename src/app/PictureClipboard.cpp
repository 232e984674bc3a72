/*
 * Builds one clipboard payload holding the picture as EMF under two MIME names, as SVG and as a
 * raster image, so the receiving program can take whichever form it reads. The caller owns the
 * returned object until it is handed over.
 */
#include "app/PictureClipboard.h"

#include "render/qt/PictureFile.h"
#include "render/qt/PictureImage.h"

#include <QMimeData>

QMimeData* PictureMimeData(const Picture& picture) {
    auto* data = new QMimeData;
    const QString title = QStringLiteral("Trelindo");
    const QByteArray emf = PictureFileBytes(picture, ExportFormat::Emf, {}, title);
    data->setData(QStringLiteral("image/x-emf"), emf);
    data->setData(QStringLiteral("image/emf"), emf);
    data->setData(QStringLiteral("image/svg+xml"),
                  PictureFileBytes(picture, ExportFormat::Svg, {}, title));
    data->setImageData(PictureAsImage(picture, {}));
    return data;
}
