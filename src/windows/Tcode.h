#pragma once

#include "windows/SideWindow.h"

class QStatusBar;
class QTextEdit;

// The source-code window; nothing writes into it yet.
class Tcode : public SideWindow {
    Q_OBJECT
public:
    explicit Tcode(QWidget* mainWindow);

private:
    QTextEdit* RxRichEdit1;
    QStatusBar* StatusBar1;
};
