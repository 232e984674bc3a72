#pragma once

#include "render/Magnifier.h"
#include "render/qt/PictureReplay.h"

#include <QImage>
#include <QWidget>
#include <optional>

class MagnifierHost;

// The magnifier: the whole flowchart in a small borderless window, with the part the work area
// shows framed in green. Moving the pointer over it drags the view along; any button closes it.
class Tlupa : public QWidget {
    Q_OBJECT
public:
    explicit Tlupa(QWidget* mainWindow);

    // Opens with the view rectangle's centre under screenPoint and takes the mouse, so that the
    // button that opened it is released here.
    void Open(MagnifierHost& host, QPoint screenPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Draws the fitted picture and the view rectangle into MagnifierBitmap and sizes the window.
    void PaintMagnifier();

    MagnifierHost* Host = nullptr;
    QImage MagnifierBitmap;
    PictureReplayer Replayer;
    double MagnifierFactor = 1;
    Rect ViewRect;
    // Taken at the first paint after opening, so that panning keeps one rectangle size.
    std::optional<PointF> ViewRectSize;
    // Bitmap pixels; taken at the first paint after opening.
    std::optional<Point> GrabPoint;
    bool MagnifierInactive = true;
};
