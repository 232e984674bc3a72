#pragma once

#include "app/MenuGate.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <memory>

class QMainWindow;

// The main menu of the main window, every item with its caption, name and shortcut. Items are
// looked up by their names in tests; the window connects their handlers.
struct MainMenu {
    explicit MainMenu(QMainWindow& window);

    QMenu* Plik1;
    QAction* Nowy1;
    QMenu* Nowy2; // the starter templates
    QAction* StartKoniec1;
    QAction* StartKoniec2;
    QAction* StartWeWyKoniec1;
    QAction* Otwrz1;
    QMenu* Okna1;     // the document list
    QMenu* Ostatnio1; // "Ostatnio otwierane"
    QAction* Zapisz1;
    QAction* Zapiszjako1;
    QAction* Zamknij1;
    QAction* Ustawieniadrukarki1;
    QAction* Drukuj1;
    QAction* Podgladwydruku1;
    QAction* Eksportuj1;
    QAction* Eksportujdopliku1;
    QAction* Koniec1;

    QMenu* Edycja1;
    QAction* Cofnij1; // "Cofnij: " and the step it takes back
    QAction* Ponow1;
    QAction* Przesuobszarroboczy1;
    QAction* Wybieranieiprzesuwanieblokw1;
    QAction* Blokrozpoczynajcyprogram1;
    QAction* Blokkoczcyprogram1;
    QAction* Blokprzetwarzaniadanych1;
    QAction* Blokwarunkowy1;
    QAction* BlokWejciaWyjcia1;
    QAction* Wzepomocniczy2;
    QAction* Wytnij1; // "Usuń blok"; it also copies what it removes, so it works as cut
    QAction* Kopiuj1;
    QAction* Wklej1;
    QAction* Duplikuj1;
    QAction* Zaznaczwszystko1;

    QMenu* Uruchom1;
    QAction* Uruchomalgorytm1;
    QAction* Uruchomalgorytmiwstrzymaj1; // "Uruchom algorytm krok po kroku"
    QAction* Wstrzymaj1;
    QAction* Analizujalgorytm1; // "Wznów wykonywanie"
    QAction* Nastpnainstrukcja1;
    QAction* Nastpnyblok1;
    QAction* Zakoczwykonywaniealgorytmu1;
    QAction* Krokwstecz1;
    QAction* Blokwstecz1;
    QAction* Punktprzerwania1; // toggles the selected block's breakpoint

    QMenu* Zmienne1; // "Opcje"
    QAction* Wartopocztkowa1;
    QAction* Dopasowujdynamicznietablice1;
    QAction* Wy1;                      // block highlighting during a run
    QAction* Pokaliczniki1;            // "Pokaż liczniki wykonań"
    QAction* Wypisujbezzatrzymywania1; // `write` to the output log only
    QAction* Domyslne1;                // "Przywróć ustawienia domyślne"

    QMenu* Okna2; // "Okna", the side windows; Okna1 is the document list
    QAction* Narzdzia1;
    QAction* Analizujprogram1; // the "Analiza programu" window
    QAction* Kodrdowy1;
    QAction* Przebieg1; // the trace window

    QMenu* Pomoc1;
    QAction* Pomoc2;
    QAction* Oprogramie1;

    // Whole menus that are switched on and off.
    std::unique_ptr<MenuGate> Edycja;
    std::unique_ptr<MenuGate> Uruchom;
    std::unique_ptr<MenuGate> Okna;
    std::unique_ptr<MenuGate> DocumentList;
    std::unique_ptr<MenuGate> Pomoc;
};
