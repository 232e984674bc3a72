#include "windows/SideWindow.h"

#include "windows/CaptionFit.h"
#include "windows/WindowFont.h"
#include "windows/WindowPlacement.h"

#include <QDockWidget>
#include <QHideEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

constexpr Qt::WindowFlags FloatingFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

SideWindow::SideWindow(QWidget* mainWindow, const QString& objectName, const QString& caption,
                       QSize clientSize, QSize leastSize)
    : QWidget(mainWindow, FloatingFlags), Owner(mainWindow),
      StartSize(std::max(clientSize.width(), CaptionFitWidth(caption)), clientSize.height()) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(WindowFont());
    setMinimumSize(leastSize);
    resize(StartSize);
}

void SideWindow::DockIn(QDockWidget* dock) {
    if (dock == Holder) {
        return;
    }
    const bool shown = Shown();
    Moving = true;
    if (QDockWidget* left = std::exchange(Holder, nullptr)) {
        left->setWidget(nullptr);
        left->hide();
        setParent(Owner, FloatingFlags);
        resize(FloatingSize);
        // A new window, which the window manager frames anew.
        Framed = false;
        if (Rule) {
            ApplyPlacement();
        } else {
            PlaceWindowFrame(this, FloatingTopLeft);
        }
    }
    if (dock) {
        FloatingTopLeft = frameGeometry().topLeft();
        FloatingSize = size();
        dock->setWidget(this);
        QWidget::setVisible(true); // within the dock, which alone shows and hides
    }
    Moving = false;
    Holder = dock;
    setVisible(shown);
}

bool SideWindow::Shown() const {
    return Holder ? !Holder->isHidden() : isVisible();
}

QPoint SideWindow::FloatingPlace() const {
    if (!Holder) {
        return frameGeometry().topLeft();
    }
    return Rule ? Rule(FrameAt(this, {}).size()) : FloatingTopLeft;
}

void SideWindow::setVisible(bool visible) {
    if (Holder && !Moving) {
        Holder->setVisible(visible);
    } else {
        QWidget::setVisible(visible);
    }
}

void SideWindow::SetPlacement(Placement rule) {
    DefaultRule = std::move(rule);
    PlaceByDefault();
}

void SideWindow::PlaceAt(QPoint frameTopLeft) {
    Rule = [frameTopLeft](QSize) { return frameTopLeft; };
    ApplyPlacement();
}

void SideWindow::PlaceByDefault() {
    Rule = DefaultRule;
    if (Rule) {
        ApplyPlacement();
    }
}

void SideWindow::FollowPlacement() {
    if (Rule && WherePlaced()) {
        ApplyPlacement();
    }
}

bool SideWindow::WherePlaced() const {
    // Before it had a frame the window may have been put there by its client area instead.
    return pos() == PlacedAt || geometry().topLeft() == PlacedAt;
}

void SideWindow::ApplyPlacement() {
    if (Holder) {
        return; // the rule waits for the window to float again
    }
    PlacedAt = PlaceWindowFrame(this, Rule(FrameAt(this, {}).size()));
    if (isVisible() && frameGeometry() == geometry()) {
        AwaitFrame();
    }
}

void SideWindow::AwaitFrame() {
    FrameCheckPending = true;
    // The move the window manager makes when it frames the window says so; the timers cover a
    // frame that comes without a move.
    for (const int ms : {0, 300}) {
        QTimer::singleShot(ms, this, &SideWindow::FrameKnown);
    }
}

void SideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        FitCaptions(*this);
        emit VisibilityChanged(true);
        AwaitFrame();
    }
}

void SideWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (FrameCheckPending && frameGeometry() != geometry()) {
        FrameKnown();
    }
}

void SideWindow::FrameKnown() {
    if (!FrameCheckPending || !isVisible() || frameGeometry() == geometry()) {
        return;
    }
    FrameCheckPending = false;
    // Never framed before, it had no caption to drag: wherever it is, the window manager put it
    // there, not the user.
    const bool firstFrame = !Framed;
    Framed = true;
    if (Rule && (firstFrame || WherePlaced())) {
        ApplyPlacement();
        return;
    }
    Rule = nullptr; // the user chose a place
    PlaceWindowFrame(this, pos());
}

void SideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        emit VisibilityChanged(false);
    }
}
