/*
 * Paints the run pictures with QPainter into transparent pixmaps instead of loading images.
 * RunIcon makes a pixmap of the size RunIconSize gives, turns on antialiasing and lets Draw paint
 * the chosen picture in fixed pixel coordinates; ClockPicture paints its clock the same way at 23
 * x 25.
 */
#include "windows/RunPictures.h"

#include <QPainter>
#include <QPolygonF>

namespace {

const QColor Ink(40, 40, 40);
const QColor Go(40, 160, 60);
const QColor Step(30, 100, 200);

// A play triangle pointing right, its tip at mid-height: Start, with left 5 and width 12, spans x
// 5 to 17 of its 20 pixels.
void Triangle(QPainter& p, qreal left, qreal top, qreal width, qreal height) {
    p.drawPolygon(QPolygonF{
        {left, top}, {left + width, top + height / 2}, {left, top + height}, {left, top}});
}

// The shaft stops 3 above bottom, so the 7-wide, 4-high head ends exactly at bottom.
void ArrowDown(QPainter& p, qreal x, qreal top, qreal bottom) {
    p.drawLine(QPointF(x, top), QPointF(x, bottom - 3));
    p.drawPolygon(QPolygonF{{x - 3.5, bottom - 4}, {x + 3.5, bottom - 4}, {x, bottom}});
}

void Draw(QPainter& p, RunPicture picture) {
    p.setPen(QPen(Ink, 1));
    switch (picture) {
    case RunPicture::Start:
        p.setBrush(Go);
        Triangle(p, 5, 3, 12, 14);
        break;
    case RunPicture::StartPaused:
        p.setBrush(Go);
        Triangle(p, 3, 3, 11, 14);
        p.setBrush(Step);
        p.drawRect(QRectF(15, 3, 3, 14));
        break;
    case RunPicture::Resume:
        p.setBrush(Step);
        p.drawRect(QRectF(2, 3, 3, 14));
        p.setBrush(Go);
        Triangle(p, 8, 3, 11, 14);
        break;
    case RunPicture::NextInstruction:
        p.setPen(QPen(QColor(130, 130, 130), 1.5));
        for (const qreal y : {4.0, 10.0, 16.0}) {
            p.drawLine(QPointF(9, y), QPointF(19, y));
        }
        p.setPen(QPen(Step, 1.5));
        p.setBrush(Step);
        ArrowDown(p, 4, 3, 12);
        break;
    case RunPicture::NextBlock:
        p.setBrush(Qt::white);
        // Half-pixel edges put the 1-pixel outline on whole pixels, so both blocks stay sharp
        // under antialiasing.
        p.drawRect(QRectF(4.5, 1.5, 11, 5));
        p.drawRect(QRectF(4.5, 13.5, 11, 5));
        p.setPen(QPen(Step, 1.5));
        p.setBrush(Step);
        ArrowDown(p, 10, 7, 13);
        break;
    case RunPicture::Pause:
        p.setBrush(Step);
        p.drawRect(QRectF(5, 3, 4, 14));
        p.drawRect(QRectF(11, 3, 4, 14));
        break;
    case RunPicture::Stop:
        p.setBrush(QColor(210, 40, 40));
        p.drawRect(QRectF(4, 4, 12, 12));
        break;
    case RunPicture::Highlight:
        p.setBrush(QColor(0, 200, 0));
        // Within the 33 x 18 pixmap the mark spans x 17.5 to 31.5, and its stem runs down from its
        // middle at 24.5.
        p.drawRect(QRectF(17.5, 3.5, 14, 9));
        p.setPen(QPen(Ink, 1.5));
        p.drawLine(QPointF(24.5, 12.5), QPointF(24.5, 17));
        break;
    }
}

} // namespace

QSize RunIconSize(RunPicture picture) {
    return picture == RunPicture::Highlight ? QSize(33, 18) : QSize(20, 20);
}

QIcon RunIcon(RunPicture picture) {
    QPixmap pixmap(RunIconSize(picture));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, picture);
    // Painting ends before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

QPixmap ClockPicture() {
    QPixmap pixmap(23, 25);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(9, 1.5, 5, 3));
    p.setBrush(Qt::white);
    // A 19-pixel face centred at (11.5, 14) under the stem on top; both hands start from that
    // centre.
    p.drawEllipse(QRectF(2, 4.5, 19, 19));
    p.setPen(QPen(Ink, 1.5));
    p.drawLine(QPointF(11.5, 14), QPointF(11.5, 8));
    p.drawLine(QPointF(11.5, 14), QPointF(15.5, 16));
    return pixmap;
}
