#pragma once

#include <QWidget>
#include <functional>

class QDockWidget;

// A small tool window that stays above the main window, has only a close box and reports every
// change of its visibility, so that the main window's toggle and menu check follow it however
// it was shown or hidden.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    // Wider than clientSize where the caption needs it; the user may make it as small as
    // leastSize. The window lays its controls out to its size.
    SideWindow(QWidget* mainWindow, const QString& objectName, const QString& caption,
               QSize clientSize, QSize leastSize);

    // The size the window starts at, floating or docked.
    QSize sizeHint() const override { return StartSize; }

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

    // Docked, the window is the dock's contents and showing or hiding it shows or hides the
    // dock; null floats it again where and as large as it was. Either way it stays shown or
    // hidden as it was.
    void DockIn(QDockWidget* dock);
    QDockWidget* Dock() const { return Holder; }
    // Shown as its toggle means it, whether the main window is shown yet or not.
    bool Shown() const;
    // Where the window's frame is when it floats; docked, where it was before.
    QPoint FloatingPlace() const;
    void setVisible(bool visible) override;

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

    QWidget* Owner;
    QSize StartSize;
    QDockWidget* Holder = nullptr;
    bool Moving = false; // between floating and docked, visibility is the window's own
    // Before it was docked.
    QPoint FloatingTopLeft;
    QSize FloatingSize;
    Placement Rule;
    Placement DefaultRule;
    QPoint PlacedAt;
    bool FrameCheckPending = false;
    bool Framed = false; // the window manager has framed the window at least once
};
