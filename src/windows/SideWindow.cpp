#include "windows/SideWindow.h"

#include "windows/WindowFont.h"

#include <QHideEvent>
#include <QShowEvent>

SideWindow::SideWindow(QWidget* mainWindow, const QString& objectName, const QString& caption,
                       QSize clientSize)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setFont(WindowFont());
    setFixedSize(clientSize);
}

void SideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        emit VisibilityChanged(true);
    }
}

void SideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        emit VisibilityChanged(false);
    }
}
