#pragma once

#include <QWidget>
#include <functional>

// A small tool window that stays above the main window, has only a close box and reports every
// change of its visibility, so that the main window's toggle and menu check follow it however
// it was shown or hidden.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    // Wider than clientSize where the caption needs it; the window lays its controls out to
    // its width().
    SideWindow(QWidget* mainWindow, const QString& objectName, const QString& caption,
               QSize clientSize);

    // Where the window's frame goes, given the frame's size: applied now with the frame the
    // window is expected to get, and again once the window manager has framed it, unless the
    // user has moved the window meanwhile. The frame is always kept wholly on the screen.
    using Placement = std::function<QPoint(QSize frameSize)>;
    void SetPlacement(Placement rule);
    // Where the user left the window last time, in place of the rule until PlaceByDefault.
    void PlaceAt(QPoint frameTopLeft);
    void PlaceByDefault();
    // What the rule depends on moved: the window follows, unless the user placed it.
    void FollowPlacement();

signals:
    void VisibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void ApplyPlacement();
    void AwaitFrame();
    // Placed before its frame was known, the window may hang off the screen once it has one.
    void FrameKnown();
    bool WherePlaced() const;

    Placement Rule;
    Placement DefaultRule;
    QPoint PlacedAt;
    bool FrameCheckPending = false;
    bool Framed = false; // the window manager has framed the window at least once
};
