#include "windows/TinputEdit.h"

#include "windows/WindowFont.h"

TinputEdit::TinputEdit(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("inputEdit"));
    setWindowTitle(QStringLiteral("Wejście/Wyjście"));
    setFont(WindowFont());
    setModal(true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    resize(304, 193); // 312 by 220 with its frame
}
