#include "app/WorkArea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

MouseInput ToInput(const QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const MouseButton button = event->button() == Qt::RightButton    ? MouseButton::Right
                               : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                     : MouseButton::Left;
    return {at.x(), at.y(), button, (event->modifiers() & Qt::ControlModifier) != 0,
            (event->modifiers() & Qt::ShiftModifier) != 0};
}

} // namespace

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

void WorkArea::mousePressEvent(QMouseEvent* event) {
    emit Pressed(ToInput(event));
}

void WorkArea::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(ToInput(event));
}

void WorkArea::mouseReleaseEvent(QMouseEvent* event) {
    emit Released(ToInput(event));
}

// The second press of a double click is a press as well, then the double click itself.
void WorkArea::mouseDoubleClickEvent(QMouseEvent* event) {
    emit Pressed(ToInput(event));
    emit DoubleClicked(ToInput(event));
}

void WorkArea::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && !event->isAutoRepeat()) {
        emit DeleteReleased();
    }
    QWidget::keyReleaseEvent(event);
}
