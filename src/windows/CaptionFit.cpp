#include "windows/CaptionFit.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

int CaptionFitWidth(const QString& caption) {
    // The window manager's font, not the window's: openbox's default, DejaVu Sans in bold at
    // 8 points, is among the widest title fonts. Its title bar keeps about 110 pixels for the
    // icon, three buttons and their padding.
    constexpr int TitleBarRoom = 115;
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(11);
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + TitleBarRoom;
}
