#include "windows/Tlupa.h"

#include "windows/WindowFont.h"

Tlupa::Tlupa(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("lupa"));
    setWindowTitle(QStringLiteral("lupa"));
    setFont(WindowFont());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    resize(200, 152);
    setCursor(Qt::SizeAllCursor);
}
