#pragma once

#include "app/CommandTable.h"
#include "app/MenuGate.h"

#include <QMenu>
#include <memory>

class QMainWindow;

// The main menu of the main window, every item with its caption, name and shortcut, each item
// a command of the table.
struct MainMenu {
    MainMenu(QMainWindow& window, CommandTable& commands);

    QMenu* Plik1;
    QMenu* Nowy2;     // the starter templates
    QMenu* Okna1;     // the document list
    QMenu* Ostatnio1; // "Ostatnio otwierane"
    QMenu* Edycja1;
    QMenu* Uruchom1;
    QMenu* Zmienne1; // "Opcje"
    QMenu* RozmiarInterfejsu1;
    QMenu* Okna2; // "Okna", the side windows; Okna1 is the document list
    QMenu* Pomoc1;
    QMenu* Przyklady1; // in "Plik": the examples by topic

    // Whole menus that are switched on and off.
    std::unique_ptr<MenuGate> Edycja;
    std::unique_ptr<MenuGate> Uruchom;
    std::unique_ptr<MenuGate> Okna;
    std::unique_ptr<MenuGate> DocumentList;
    std::unique_ptr<MenuGate> Pomoc;
};
