#pragma once

#include "windows/SideWindow.h"

// The block properties window: the text of the selected block.
class Ttools : public SideWindow {
    Q_OBJECT
public:
    explicit Ttools(QWidget* mainWindow);
};
