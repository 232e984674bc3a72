#pragma once

#include "editor/MouseInput.h"

#include <QImage>
#include <QWidget>

// The drawing area below the toolbar: shows the screen bitmap the renderer drew into and hands
// the mouse and the Delete key on as plain data. Painting only copies the bitmap; drawing
// happens on redraws.
class WorkArea : public QWidget {
    Q_OBJECT
public:
    WorkArea(QWidget* parent, const QImage& bitmap);

signals:
    void Pressed(const MouseInput& input);
    void Moved(const MouseInput& input);
    void Released(const MouseInput& input);
    void DoubleClicked(const MouseInput& input);
    void DeleteReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    const QImage& Bitmap;
};
