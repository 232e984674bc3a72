#pragma once

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>
#include <cstdint>

class QMenu;

// The main window's toolbar: files, the editing tools, nodes, zoom, grid, centring and the
// side-window toggles.
struct MainToolbar {
    explicit MainToolbar(QWidget* panel);

    // The grid menu checks the item of this step.
    void ShowGridStep(int32_t step);

    QToolBar* ToolBar1;
    QAction* ToolButton16; // Nowy
    QAction* ToolButton17; // Otwórz
    QAction* ToolButton18; // Zapisz
    QAction* UndoButton;   // the "Cofnij" item in another place
    QAction* RedoButton;   // the "Ponów" item in another place

    QActionGroup* Tools;
    QAction* ToolButton8;  // pan
    QAction* ToolButton4;  // select and move
    QAction* ToolButton1;  // Start
    QAction* ToolButton3;  // Koniec
    QAction* ToolButton5;  // processing
    QAction* ToolButton6;  // decision
    QAction* ToolButton15; // input/output
    QAction* ToolButton11; // helper node

    QAction* ToolButton12; // show helper nodes
    QAction* lamana;       // straight connectors; never shown

    QComboBox* ComboBox971;
    QToolButton* ToolButton7; // grid
    QMenu* RxPopupMenu2;
    QAction* SpeedButton5; // centre vertically
    QAction* SpeedButton4; // centre horizontally

    QAction* SpeedButton2; // Narzędzia
    QAction* SpeedButton1; // Analiza programu
    QAction* SpeedButton3; // Kod źródłowy

    // Mirrors of the "Uruchom" menu's first two items: enabled and triggered with them.
    QAction* RunButton;        // Uruchom algorytm
    QAction* StepByStepButton; // Uruchom algorytm krok po kroku
};

// A toolbar button that is its menu item in another place: one state, one command.
void MirrorMenuItem(QAction* button, QAction* item);
