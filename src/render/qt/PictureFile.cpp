#include "render/qt/PictureFile.h"

#include "render/qt/PictureEmf.h"
#include "render/qt/PictureImage.h"
#include "render/qt/PicturePdf.h"
#include "render/qt/PictureSvg.h"

#include <QBuffer>
#include <QSaveFile>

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
        PictureAsImage(picture, options).save(&buffer, "PNG");
        return png;
    }
    case ExportFormat::Emf:
        break;
    }
    const std::vector<uint8_t> emf = PictureAsEmf(picture);
    return {reinterpret_cast<const char*>(emf.data()), static_cast<qsizetype>(emf.size())};
}

bool SaveWholeFile(const QString& name, const QByteArray& bytes) {
    QSaveFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
