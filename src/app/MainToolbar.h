#pragma once

#include "app/CommandTable.h"

#include <QComboBox>
#include <QToolBar>
#include <QToolButton>
#include <cstdint>

class QMenu;

// The main window's toolbar: files, the editing tools, nodes, zoom, grid, centring and the
// side-window toggles. Its buttons are commands of the table; the scale list and the grid
// menu are its own.
struct MainToolbar {
    MainToolbar(QWidget* panel, CommandTable& commands);

    // The grid menu checks the item of this step.
    void ShowGridStep(int32_t step);

    QToolBar* ToolBar1;
    QComboBox* ComboBox971;
    QToolButton* ToolButton7; // grid
    QMenu* RxPopupMenu2;
};
