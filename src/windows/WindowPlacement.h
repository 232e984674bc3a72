#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// The window manager's frame around a window: its own once it has been framed, else the main
// window's (side windows get the same decorations), else a title bar of the style's height.
QMargins ExpectedFrameMargins(const QWidget* window);

// The frame rectangle window would have with its frame's top-left at frameTopLeft.
QRect FrameAt(const QWidget* window, QPoint frameTopLeft);

// Moves frame as little as needed to lie wholly on available; a frame larger than available
// keeps its top-left corner on it, so that the caption and close box stay reachable.
QPoint KeepOnScreen(const QRect& frame, const QRect& available);

// The area windows may cover on the screen that holds point (the primary screen when none).
QRect AvailableAreaAt(QPoint point);

// Puts window's frame at frameTopLeft, moved onto the screen's available area where needed;
// answers where the frame went.
QPoint PlaceWindowFrame(QWidget* window, QPoint frameTopLeft);
