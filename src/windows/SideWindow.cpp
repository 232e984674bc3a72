#include "windows/SideWindow.h"

#include "windows/WindowFont.h"
#include "windows/WindowPlacement.h"

#include <QHideEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QTimer>

SideWindow::SideWindow(QWidget* mainWindow, const QString& objectName, const QString& caption,
                       QSize clientSize)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(WindowFont());
    setFixedSize(clientSize);
}

void SideWindow::SetPlacement(Placement rule) {
    Rule = std::move(rule);
    ApplyPlacement();
}

void SideWindow::ApplyPlacement() {
    const QSize frameSize = FrameAt(this, {}).size();
    const QRect frame(Rule(frameSize), frameSize);
    PlacedAt = KeepOnScreen(frame, AvailableAreaAt(frame.center()));
    move(PlacedAt);
}

void SideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        emit VisibilityChanged(true);
        // The window manager frames the window after this; the move it makes then says so, and
        // the timers cover a frame that came without a move.
        FrameCheckPending = true;
        for (const int ms : {0, 300}) {
            QTimer::singleShot(ms, this, &SideWindow::FrameKnown);
        }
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
    if (Rule && pos() == PlacedAt) {
        ApplyPlacement();
        return;
    }
    Rule = nullptr; // the user chose a place
    const QRect frame = frameGeometry();
    const QPoint onScreen = KeepOnScreen(frame, AvailableAreaAt(frame.center()));
    if (onScreen != frame.topLeft()) {
        move(onScreen);
    }
}

void SideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        emit VisibilityChanged(false);
    }
}
