#pragma once

#include <QWidget>

// A small tool window that stays above the main window, has only a close box and reports every
// change of its visibility, so that the main window's toggle and menu check follow it however
// it was shown or hidden.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    SideWindow(QWidget* mainWindow, const QString& objectName, const QString& caption,
               QSize clientSize);

signals:
    void VisibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
