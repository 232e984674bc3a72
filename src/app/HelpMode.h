#pragma once

#include "app/WindowActions.h"

#include <QObject>
#include <functional>

class HelpPanel;
class QMainWindow;
class QStatusBar;
class QWidget;

// The help document in place of the drawing: while it shows there is no menu, toolbar, status
// bar or side window, and closing it brings back what was there.
class HelpMode : public QObject {
    Q_OBJECT
public:
    // What the main window lends the help and what it does around it.
    struct Window {
        QMainWindow& Main;
        QWidget& Cover; // the help goes on it, in place of the drawing
        QWidget& Toolbar;
        QStatusBar& Status;
        AttachedWindows& Side;
        std::function<void(bool)> ShowCover;
        std::function<void()> ShowCaption;
        std::function<bool()> DocumentOpen;
    };
    explicit HelpMode(Window window);

    void Open();
    void Close();
    bool Shown() const;
    HelpPanel* Panel() const { return View; } // null until the help was first opened

private:
    HelpPanel& MadePanel();
    void Print();

    Window Parts;
    HelpPanel* View = nullptr;
    struct {
        bool Tools = false, Run = false, Code = false;
    } Before;
};
