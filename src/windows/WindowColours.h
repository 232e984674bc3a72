#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The colours the windows choose for themselves, each picked against the palette in force, so
// that a dark desktop scheme reads as well as a light one.
namespace WindowColours {

// Light text on a dark ground.
bool IsDark(const QPalette& palette);

// Text that warns: a refused value, a failed test.
QColor Warning(const QPalette& palette);
// Text that only helps, quieter than the rest.
QColor Hint(const QPalette& palette);

// The code window's highlighting.
struct CodeColours {
    QColor Keyword, Number, Quote, Comment;
};
CodeColours Code(const QPalette& palette);

// The marked lines of the expected and the actual output, and the text they carry in any scheme.
inline const QColor ExpectedMark(200, 235, 200);
inline const QColor ActualMark(255, 205, 205);
inline const QColor MarkedText(Qt::black);

// The help panel's yellow strips, under black text in any scheme.
inline const QColor HelpStrip(255, 255, 128);
inline const QColor HelpStripText(Qt::black);

// The slate cover over the drawing area (start page, help) and its texts, in any scheme.
inline const QColor Cover(64, 68, 83);
inline const QColor CoverText(Qt::white);
inline const QColor CoverQuietText(200, 200, 210);

// A page that stands out as the fields do: white under black in a light scheme.
void MakePage(QWidget& widget);

} // namespace WindowColours
