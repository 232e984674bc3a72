#pragma once

#include "windows/SideWindow.h"

// The program analysis window: run buttons, the variables and the array view.
class Trun : public SideWindow {
    Q_OBJECT
public:
    explicit Trun(QWidget* mainWindow);
};
