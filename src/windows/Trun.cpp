#include "windows/Trun.h"

#include <QGuiApplication>
#include <QScreen>

Trun::Trun(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("run"), QStringLiteral("Analiza programu"),
                 {200, 406}) {
    // Below the main window's toolbar, against the right edge of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.right() + 1 - frameGeometry().width() - 3, area.top() + 68);
    }
}
