#pragma once

#include <QFont>

class QWidget;

// Every window's font: Tahoma as large as the desktop's own font (11 pixels until the desktop
// is known); half as large again while the windows are enlarged (the projector mode).
QFont WindowFont();
// The desktop's font, read before the program sets its own; later calls change nothing.
void FollowDesktopFont(const QFont& desktop);
void EnlargeWindowFont(bool enlarged);

// Gives window the window font as it is now; the fonts its parts chose for themselves (bold
// captions, the code's fixed font) and the window itself grow or shrink alike.
void ApplyWindowFont(QWidget& window);

// Captions placed by hand that their text overflows (a desktop font larger than the layout
// was made for) take the free room beside them.
void FitCaptions(QWidget& window);
