/*
 * The magnifier is a frameless tool window showing the whole drawing scaled down, with a green
 * rectangle for the part the main view shows. Open places the window so that the pointer lands on
 * the rectangle's grab point, shows it and grabs the mouse. Each pointer move then pans the host's
 * view so the rectangle follows, and any press or release hides the window. Every paint redraws
 * the bitmap from the host's view and picture. Hiding releases the mouse and clears the rectangle
 * size kept for the drag.
 */
#include "windows/Tlupa.h"

#include "render/qt/QtTextMetrics.h"
#include "windows/MagnifierHost.h"
#include "windows/WindowFont.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The bitmap is copied to the window one pixel in from its corner.
constexpr QPoint BitmapCorner(1, 1);

// A one-pixel frame from (left, top) to (right, bottom), the far edges exclusive.
void Frame(QPainter& painter, int left, int top, int right, int bottom, QColor colour) {
    // Four strips, top, bottom, left and right: Frame(p, 0, 0, 10, 8, c) fills rows 0 and 7 and
    // columns 0 and 9.
    painter.fillRect(left, top, right - left, 1, colour);
    painter.fillRect(left, bottom - 1, right - left, 1, colour);
    painter.fillRect(left, top, 1, bottom - top, colour);
    painter.fillRect(right - 1, top, 1, bottom - top, colour);
}

} // namespace

Tlupa::Tlupa(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      MagnifierBitmap(250, 200, QImage::Format_RGB32), Replayer(ScreenPixelsPerInch()) {
    setObjectName(QStringLiteral("lupa"));
    setWindowTitle(QStringLiteral("lupa"));
    setFont(WindowFont());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    resize(200, 152);
    setCursor(Qt::SizeAllCursor);
    setMouseTracking(true);
    MagnifierBitmap.fill(Qt::white);
}

void Tlupa::Open(MagnifierHost& host, QPoint screenPoint) {
    Host = &host;
    // Inactive while opening, so moves caused by placing and showing the window do not pan.
    MagnifierInactive = true;
    // Cleared, so PaintMagnifier computes the grab point for the current view before the window is
    // placed by it.
    GrabPoint.reset();
    PaintMagnifier();
    // Puts the grab point, a bitmap position shifted by the bitmap's one-pixel corner, under
    // screenPoint.
    move(screenPoint - (QPoint(GrabPoint->X, GrabPoint->Y) + BitmapCorner));
    show();
    raise();
    // With the mouse grabbed, moves and the closing click arrive here even outside the window.
    grabMouse();
    MagnifierInactive = false;
}

void Tlupa::PaintMagnifier() {
    const ViewState& view = Host->View();
    const MagnifierFit fit = FitMagnifier(view);
    MagnifierFactor = fit.Factor;
    const Size window = MagnifierWindowSize(fit);
    // A tall or wide drawing's window outgrows the bitmap's first size.
    const QSize needed = MagnifierBitmap.size().expandedTo({window.Width, window.Height});
    if (MagnifierBitmap.size() != needed) {
        MagnifierBitmap = QImage(needed, QImage::Format_RGB32);
    }
    MagnifierBitmap.fill(Qt::white);
    QPainter painter(&MagnifierBitmap);
    const MagnifierPlacement placement = PlaceInMagnifier(view, fit);
    // A non-positive scale skips the picture, while the frames and the rectangle are still drawn.
    if (placement.ScaleX > 0 && placement.ScaleY > 0) {
        painter.setTransform(QTransform(placement.ScaleX, 0, 0, placement.ScaleY, placement.OffsetX,
                                        placement.OffsetY));
        Replayer.Replay(Host->DrawingPicture(), painter, PictureTransform{});
        painter.resetTransform();
    }
    // Two nested one-pixel frames, grey outside black.
    Frame(painter, 1, 1, window.Width - 2, window.Height - 2, Qt::black);
    Frame(painter, 0, 0, window.Width - 1, window.Height - 1, Qt::gray);
    resize(window.Width, window.Height);

    const Rect rect = MagnifierViewRect(view, fit, Host->WorkArea());
    // The rectangle's size is taken once per opening and kept while dragging, so panning moves it
    // without resizing it; hideEvent clears it.
    if (!ViewRectSize) {
        ViewRectSize = MagnifierRectSize(rect);
    }
    if (!GrabPoint) {
        GrabPoint = MagnifierGrabPoint(rect);
    }
    // Clamped to the window, so the drawn rectangle stays inside the magnifier.
    ViewRect = ClampToMagnifier(rect, window);
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    painter.setBrush(Qt::NoBrush);
    // Clamped on one side only, a view far off the drawing spans more than 32 bits.
    const double left = ViewRect.Left, top = ViewRect.Top;
    painter.drawRect(QRectF(left, top, ViewRect.Right - left, ViewRect.Bottom - top));
}

void Tlupa::paintEvent(QPaintEvent*) {
    // Before the first Open there is no host to paint from.
    if (!Host) {
        return;
    }
    PaintMagnifier();
    QPainter(this).drawImage(BitmapCorner, MagnifierBitmap);
}

void Tlupa::mouseMoveEvent(QMouseEvent* event) {
    if (MagnifierInactive || !Host) {
        return;
    }
    const QPoint at = event->position().toPoint();
    // The pointer position and the factor become a view origin; the rectangle size kept since Open
    // keeps this mapping steady during the drag.
    const Point origin =
        MagnifierPanOrigin(Host->View(), MagnifierFactor, *ViewRectSize, at.x(), at.y());
    Host->PanTo(origin.X, origin.Y);
    // Repaints so the rectangle follows the new view.
    update();
}

void Tlupa::mousePressEvent(QMouseEvent*) {
    hide();
}

void Tlupa::mouseReleaseEvent(QMouseEvent*) {
    hide();
}

void Tlupa::hideEvent(QHideEvent* event) {
    MagnifierInactive = true;
    ViewRectSize.reset();
    // Releases the grab taken in Open, however the window came to be hidden.
    releaseMouse();
    QWidget::hideEvent(event);
}
