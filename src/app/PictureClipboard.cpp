#include "app/PictureClipboard.h"

#include "render/EmfWriter.h"
#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <algorithm>

std::vector<uint8_t> PictureAsEmf(const Picture& picture) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1920, 1080);
    return WriteEmf(picture, {ScreenPixelsPerInch(), {pixels.width(), pixels.height()}});
}

QMimeData* PictureMimeData(const Picture& picture) {
    auto* data = new QMimeData;
    const std::vector<uint8_t> emf = PictureAsEmf(picture);
    const QByteArray bytes(reinterpret_cast<const char*>(emf.data()),
                           static_cast<qsizetype>(emf.size()));
    data->setData(QStringLiteral("image/x-emf"), bytes);
    data->setData(QStringLiteral("image/emf"), bytes);
    QImage image(std::max(picture.Frame.Width, 1), std::max(picture.Frame.Height, 1),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PictureReplayer(ScreenPixelsPerInch()).Replay(picture, painter, {});
    painter.end();
    data->setImageData(image);
    return data;
}
