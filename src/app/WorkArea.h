#pragma once

#include "app/DrawingReader.h"
#include "editor/KeyInput.h"
#include "editor/MouseInput.h"

#include <QImage>
#include <QWidget>

// The drawing area below the toolbar: shows the screen bitmap the renderer drew into and hands
// the mouse, the wheel and the keys on as plain data. Painting only copies the bitmap; drawing
// happens on redraws.
class WorkArea : public QWidget {
    Q_OBJECT
public:
    WorkArea(QWidget* parent, const QImage& bitmap);

    // The press in progress was called off: its release is not passed on.
    void DropRelease() { ReleaseDropped = true; }

    // What assistive technology is told of the blocks.
    void SetReader(DrawingReader reader) { Blocks = std::move(reader); }
    const DrawingReader& Reader() const { return Blocks; }
    // The focused block or its text may have changed: assistive technology hears of it.
    void FollowFocus();

signals:
    void Pressed(const MouseInput& input);
    void Moved(const MouseInput& input);
    void Released(const MouseInput& input);
    void DoubleClicked(const MouseInput& input);
    void PointerLeft();
    void DeleteReleased();
    void KeyPressed(const KeyInput& key);
    // A printable text typed on the drawing: it goes into the selected block's text.
    void TextTyped(const QString& text);
    // The view should move by these pixels of the screen: positive shows what lies left or up.
    void Scrolled(int32_t dx, int32_t dy);
    // Ctrl and the wheel at pixel (x, y): angle in eighths of a degree, positive away from the
    // user.
    void ZoomTurned(int32_t x, int32_t y, int32_t angle);
    // Ctrl and the right button at pixel (x, y), or the menu key (onSelection): the block's
    // own menu. The right button alone belongs to the magnifier.
    void BlockMenuRequested(int32_t x, int32_t y, const QPoint& global, bool onSelection);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // False while a panel of the window covers the drawing.
    bool DrawingShown() const;
    // True when the key was one of the editor's, or typed text, and went on.
    bool PassKey(const QKeyEvent& event);

    const QImage& Bitmap;
    bool ReleaseDropped = false;
    DrawingReader Blocks;
    int32_t AnnouncedBlock = 0;
    QString AnnouncedName;
};
