// Draws the program's icon from its SVG at the sizes desktops ask for:
//   trelindo_icon_sizes ICON.svg DIR SIZE... writes DIR/SIZE/trelindo.png for every SIZE.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: trelindo_icon_sizes ICON.svg DIR SIZE...\n";
        return 2;
    }
    // The SVG is parsed once here and drawn again for every size argument.
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::cerr << "not an SVG picture: " << argv[1] << "\n";
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        // A size that is not a number reads as 0 and, like a negative size, is reported as
        // unwritable by the check below.
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // The transparent fill comes first because a new QImage's pixels start undefined; render
        // then scales the picture to the whole image.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QString folder = QString::number(size);
        const QString file = dir.filePath(folder + QStringLiteral("/trelindo.png"));
        // mkpath creates DIR/SIZE and any missing parents; the first failure exits with 1, and
        // sizes written before it stay on disk.
        if (size <= 0 || !dir.mkpath(folder) || !image.save(file, "PNG")) {
            std::cerr << "cannot write " << file.toStdString() << "\n";
            return 1;
        }
    }
    return 0;
}
