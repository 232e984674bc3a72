/*
 * Keeps font settings shared across the program in file-level state: the desktop's pixel size,
 * read once, and an enlargement switch. WindowFont builds the font from these. ApplyWindowFont
 * sets that font on a window and scales, by the same ratio, the fonts its children set for
 * themselves and the window's size. It then lets hand-placed labels widen into free room.
 * FollowDesktopFont has to run before the program sets its own font, since only its first call
 * with a known size counts.
 */
#include "windows/WindowFont.h"

#include <QFontInfo>
#include <QLabel>
#include <QWidget>

namespace {

constexpr double Enlargement = 1.5;
int NormalPixels = 11;
bool DesktopKnown = false; // later the application's font is the program's own
bool Enlarged = false;

double SizeOf(const QFont& font) {
    // Answers in pixels or points, whichever the font was set in.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

void Resize(QFont& font, double factor) {
    if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * factor));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
}

// A caption placed by hand keeps its place and takes the room its text needs, where no
// neighbour stands.
void TakeFreeRoom(QLabel& caption) {
    // Example: a label 50 wide that needs 70 goes back to 50 if a visible sibling lies in the
    // added 20 pixels but not in the old rectangle.
    const QRect before = caption.geometry();
    caption.adjustSize();
    const QRect after = caption.geometry();
    for (const QObject* other : caption.parentWidget()->children()) {
        const auto* neighbour = qobject_cast<const QWidget*>(other);
        if (neighbour && neighbour != &caption && !neighbour->isWindow() &&
            neighbour->isVisibleTo(caption.parentWidget()) &&
            !neighbour->geometry().intersects(before) && neighbour->geometry().intersects(after)) {
            caption.setGeometry(before);
            return;
        }
    }
}

} // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(Enlarged ? qRound(NormalPixels * Enlargement) : NormalPixels);
    return font;
}

void FollowDesktopFont(const QFont& desktop) {
    // A size of zero or less is skipped, so a later call can still supply the size.
    if (const int pixels = QFontInfo(desktop).pixelSize(); !DesktopKnown && pixels > 0) {
        NormalPixels = pixels;
        DesktopKnown = true;
    }
}

void EnlargeWindowFont(bool enlarged) {
    Enlarged = enlarged;
}

void ApplyWindowFont(QWidget& window) {
    const QFont wanted = WindowFont();
    // Example: enlarging from 11 to qRound(16.5) = 17 pixels gives a factor of about 1.55 for the
    // children's own fonts and for the window's size.
    const double factor = SizeOf(wanted) / SizeOf(window.font());
    window.setFont(wanted);
    // With equal sizes only the font itself is set; nothing is rescaled or resized.
    if (factor == 1.0) {
        return;
    }
    const QList<QWidget*> parts = window.findChildren<QWidget*>();
    for (QWidget* part : parts) {
        // Only fonts that were set explicitly are scaled; inherited fonts follow the window's new
        // font by themselves.
        if (part->testAttribute(Qt::WA_SetFont) && !part->isWindow()) {
            QFont own = part->font();
            Resize(own, factor);
            part->setFont(own);
        }
    }
    FitCaptions(window);
    window.resize(window.size() * factor);
}

void FitCaptions(QWidget& window) {
    for (QLabel* caption : window.findChildren<QLabel*>()) {
        // Only labels in parents without a layout, whose text is wider than they are, are widened.
        if (!caption->parentWidget()->layout() && caption->sizeHint().width() > caption->width()) {
            TakeFreeRoom(*caption);
        }
    }
}
