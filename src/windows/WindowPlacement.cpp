/*
 * Places a window by its frame rather than its client area. The frame margins come from the window
 * once it is visible and framed, else from its parent's top-level window, else from a guess of a
 * 4-pixel border plus the style's title-bar height. PlaceWindowFrame builds the frame rectangle at
 * the wanted corner and clamps it into the available area of the screen holding the frame's
 * centre. It moves the window only when the result differs from the window's position.
 */
#include "windows/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int GuessedBorder = 4;

bool IsFramed(const QWidget* window) {
    // A hidden window counts as unframed, even if it was framed before.
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

QMargins FrameMarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

} // namespace

QMargins ExpectedFrameMargins(const QWidget* window) {
    if (IsFramed(window)) {
        return FrameMarginsOf(window);
    }
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (parent && IsFramed(parent)) {
        return FrameMarginsOf(parent);
    }
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {GuessedBorder, title + GuessedBorder, GuessedBorder, GuessedBorder};
}

QRect FrameAt(const QWidget* window, QPoint frameTopLeft) {
    const QMargins margins = ExpectedFrameMargins(window);
    const QSize size(window->width() + margins.left() + margins.right(),
                     window->height() + margins.top() + margins.bottom());
    return {frameTopLeft, size};
}

QPoint KeepOnScreen(const QRect& frame, const QRect& available) {
    const int x =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

QRect AvailableAreaAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    // The 1024 by 768 rectangle stands in only when no screen is known at all.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint PlaceWindowFrame(QWidget* window, QPoint frameTopLeft) {
    const QRect frame = FrameAt(window, frameTopLeft);
    const QPoint onScreen = KeepOnScreen(frame, AvailableAreaAt(frame.center()));
    // Moving only on a change avoids a move event when the window is already in place.
    if (onScreen != window->pos()) {
        window->move(onScreen); // QWidget::move places a window by its frame
    }
    return onScreen;
}
