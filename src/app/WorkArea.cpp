#include "app/WorkArea.h"

#include <QPaintEvent>
#include <QPainter>

WorkArea::WorkArea(QWidget* parent, const QImage& bitmap) : QWidget(parent), Bitmap(bitmap) {
    setObjectName(QStringLiteral("WorkArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void WorkArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(100, 100, 100));
    painter.drawImage(event->rect().topLeft(), Bitmap, event->rect());
}
