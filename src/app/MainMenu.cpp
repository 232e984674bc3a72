#include "app/MainMenu.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* AddSubmenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = AddItem(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(true);
    return action;
}

} // namespace

MainMenu::MainMenu(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("RxMainMenu1"));

    Plik1 = AddMenu(bar, "Plik1", QStringLiteral("&Plik"));
    Nowy1 = AddItem(Plik1, "Nowy1", QStringLiteral("Nowy"), QKeySequence(Qt::CTRL | Qt::Key_N));
    Nowy2 = AddSubmenu(Plik1, "Nowy2", QStringLiteral("Nowy ..."));
    StartKoniec1 = AddItem(Nowy2, "StartKoniec1", QStringLiteral("Start - Koniec"));
    StartKoniec2 = AddItem(Nowy2, "StartKoniec2", QStringLiteral("Start - ... - Koniec"));
    StartWeWyKoniec1 = AddItem(Nowy2, "StartWeWyKoniec1", QStringLiteral("Start - We/Wy - Koniec"));
    Otwrz1 = AddItem(Plik1, "Otwrz1", QStringLiteral("Otwórz"), QKeySequence(Qt::CTRL | Qt::Key_O));
    Okna1 = AddSubmenu(Plik1, "Okna1", QStringLiteral("Otwórz z listy"));
    Ostatnio1 = AddSubmenu(Plik1, "Ostatnio1", QStringLiteral("Ostatnio otwierane"));
    Zapisz1 =
        AddItem(Plik1, "Zapisz1", QStringLiteral("Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Zapiszjako1 = AddItem(Plik1, "Zapiszjako1", QStringLiteral("Zapisz jako ..."));
    Zamknij1 = AddItem(Plik1, "Zamknij1", QStringLiteral("Zamknij"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    Plik1->addSeparator();
    Ustawieniadrukarki1 =
        AddItem(Plik1, "Ustawieniadrukarki1", QStringLiteral("Ustawienia drukarki"));
    Drukuj1 =
        AddItem(Plik1, "Drukuj1", QStringLiteral("Drukuj"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Podgladwydruku1 = AddItem(Plik1, "Podgladwydruku1", QStringLiteral("Podgląd wydruku"));
    Plik1->addSeparator();
    Eksportuj1 = AddItem(Plik1, "Eksportuj1", QStringLiteral("Eksportuj do schowka"));
    Eksportujdopliku1 = AddItem(Plik1, "Eksportujdopliku1", QStringLiteral("Eksportuj do pliku"));
    Plik1->addSeparator();
    Koniec1 =
        AddItem(Plik1, "Koniec1", QStringLiteral("Koniec"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    Edycja1 = AddMenu(bar, "Edycja1", QStringLiteral("&Edycja"));
    Cofnij1 =
        AddItem(Edycja1, "Cofnij1", QStringLiteral("Cofnij"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Ponow1 = AddItem(Edycja1, "Ponow1", QStringLiteral("Ponów"));
    Ponow1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edycja1->addSeparator();
    Przesuobszarroboczy1 =
        AddItem(Edycja1, "Przesuobszarroboczy1", QStringLiteral("Przesuń obszar roboczy"),
                QKeySequence(Qt::CTRL | Qt::Key_1));
    Wybieranieiprzesuwanieblokw1 = AddItem(Edycja1, "Wybieranieiprzesuwanieblokw1",
                                           QStringLiteral("Wybieranie i przesuwanie bloków"),
                                           QKeySequence(Qt::CTRL | Qt::Key_2));
    Blokrozpoczynajcyprogram1 =
        AddItem(Edycja1, "Blokrozpoczynajcyprogram1", QStringLiteral("Blok rozpoczynający program"),
                QKeySequence(Qt::CTRL | Qt::Key_3));
    Blokkoczcyprogram1 =
        AddItem(Edycja1, "Blokkoczcyprogram1", QStringLiteral("Blok kończący program"),
                QKeySequence(Qt::CTRL | Qt::Key_4));
    Blokprzetwarzaniadanych1 =
        AddItem(Edycja1, "Blokprzetwarzaniadanych1", QStringLiteral("Blok przetwarzania danych"),
                QKeySequence(Qt::CTRL | Qt::Key_5));
    Blokwarunkowy1 = AddItem(Edycja1, "Blokwarunkowy1", QStringLiteral("Blok warunkowy"),
                             QKeySequence(Qt::CTRL | Qt::Key_6));
    BlokWejciaWyjcia1 =
        AddItem(Edycja1, "BlokWejciaWyjcia1", QStringLiteral("Blok Wejścia / Wyjścia"),
                QKeySequence(Qt::CTRL | Qt::Key_7));
    Wzepomocniczy2 = AddItem(Edycja1, "Wzepomocniczy2", QStringLiteral("Węzeł pomocniczy"),
                             QKeySequence(Qt::CTRL | Qt::Key_8));
    Edycja1->addSeparator();
    Wytnij1 = AddItem(Edycja1, "Wytnij1", QStringLiteral("Usuń blok"),
                      QKeySequence(Qt::CTRL | Qt::Key_X));
    Kopiuj1 =
        AddItem(Edycja1, "Kopiuj1", QStringLiteral("Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Wklej1 =
        AddItem(Edycja1, "Wklej1", QStringLiteral("Wklej"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Duplikuj1 = AddItem(Edycja1, "Duplikuj1", QStringLiteral("Duplikuj"),
                        QKeySequence(Qt::CTRL | Qt::Key_D));
    Zaznaczwszystko1 = AddItem(Edycja1, "Zaznaczwszystko1", QStringLiteral("Zaznacz wszystko"),
                               QKeySequence(Qt::CTRL | Qt::Key_A));

    Uruchom1 = AddMenu(bar, "Uruchom1", QStringLiteral("&Uruchom"));
    Uruchomalgorytm1 = AddItem(Uruchom1, "Uruchomalgorytm1", QStringLiteral("Uruchom algorytm"),
                               QKeySequence(Qt::Key_F9));
    Uruchomalgorytmiwstrzymaj1 =
        AddItem(Uruchom1, "Uruchomalgorytmiwstrzymaj1",
                QStringLiteral("Uruchom algorytm krok po kroku"), QKeySequence(Qt::Key_F4));
    Wstrzymaj1 =
        AddItem(Uruchom1, "Wstrzymaj1", QStringLiteral("Wstrzymaj"), QKeySequence(Qt::Key_F12));
    Analizujalgorytm1 = AddItem(Uruchom1, "Analizujalgorytm1", QStringLiteral("Wznów wykonywanie"),
                                QKeySequence(Qt::Key_F11));
    Nastpnainstrukcja1 = AddItem(Uruchom1, "Nastpnainstrukcja1",
                                 QStringLiteral("Następna instrukcja"), QKeySequence(Qt::Key_F7));
    Nastpnyblok1 = AddItem(Uruchom1, "Nastpnyblok1", QStringLiteral("Następny blok"),
                           QKeySequence(Qt::Key_F8));
    Zakoczwykonywaniealgorytmu1 =
        AddItem(Uruchom1, "Zakoczwykonywaniealgorytmu1",
                QStringLiteral("Zakończ wykonywanie algorytmu"), QKeySequence(Qt::Key_F2));
    Uruchom1->addSeparator();
    Krokwstecz1 = AddItem(Uruchom1, "Krokwstecz1", QStringLiteral("Krok wstecz"),
                          QKeySequence(Qt::SHIFT | Qt::Key_F7));
    Blokwstecz1 = AddItem(Uruchom1, "Blokwstecz1", QStringLiteral("Blok wstecz"),
                          QKeySequence(Qt::SHIFT | Qt::Key_F8));
    Uruchom1->addSeparator();
    Punktprzerwania1 = AddItem(Uruchom1, "Punktprzerwania1", QStringLiteral("Punkt przerwania"),
                               QKeySequence(Qt::Key_F5));
    for (QAction* idle : {Wstrzymaj1, Analizujalgorytm1, Nastpnainstrukcja1, Nastpnyblok1,
                          Zakoczwykonywaniealgorytmu1, Krokwstecz1, Blokwstecz1}) {
        idle->setEnabled(false);
    }

    Zmienne1 = AddMenu(bar, "Zmienne1", QStringLiteral("&Opcje"));
    Wartopocztkowa1 = AddItem(Zmienne1, "Wartopocztkowa1", QStringLiteral("Wartość początkowa: 0"));
    Dopasowujdynamicznietablice1 = AddCheckItem(Zmienne1, "Dopasowujdynamicznietablice1",
                                                QStringLiteral("Dopasowuj dynamicznie tablice"));
    Zmienne1->addSeparator()->setObjectName(QStringLiteral("N10"));
    Wy1 = AddCheckItem(Zmienne1, "Wy1", QStringLiteral("Podświetlaj bloki podczas uruchamiania"));
    Pokaliczniki1 =
        AddCheckItem(Zmienne1, "Pokaliczniki1", QStringLiteral("Pokaż liczniki wykonań"));
    Wypisujbezzatrzymywania1 = AddCheckItem(Zmienne1, "Wypisujbezzatrzymywania1",
                                            QStringLiteral("Wypisuj bez zatrzymywania"));
    for (QAction* off : {Pokaliczniki1, Wypisujbezzatrzymywania1}) {
        off->setChecked(false);
    }
    Zmienne1->addSeparator();
    Domyslne1 = AddItem(Zmienne1, "Domyslne1", QStringLiteral("Przywróć ustawienia domyślne"));

    Okna2 = AddMenu(bar, "Okna2", QStringLiteral("O&kna"));
    Narzdzia1 = AddItem(Okna2, "Narzdzia1", QStringLiteral("Narzędzia"),
                        QKeySequence(Qt::CTRL | Qt::Key_T));
    Analizujprogram1 = AddItem(Okna2, "Analizujprogram1", QStringLiteral("Analiza programu"),
                               QKeySequence(Qt::CTRL | Qt::Key_R));
    Kodrdowy1 = AddItem(Okna2, "Kodrdowy1", QStringLiteral("Kod źródłowy"),
                        QKeySequence(Qt::CTRL | Qt::Key_K));
    Przebieg1 =
        AddItem(Okna2, "Przebieg1", QStringLiteral("Przebieg"), QKeySequence(Qt::CTRL | Qt::Key_L));
    for (QAction* toggle : {Narzdzia1, Analizujprogram1, Kodrdowy1, Przebieg1}) {
        toggle->setCheckable(true);
    }

    Pomoc1 = AddMenu(bar, "Pomoc1", QStringLiteral("Po&moc"));
    Pomoc2 = AddItem(Pomoc1, "Pomoc2", QStringLiteral("Pomoc"));
    // F1 is where every user looks for help first.
    Pomoc2->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});
    Oprogramie1 = AddItem(Pomoc1, "Oprogramie1", QStringLiteral("O programie ..."));

    Edycja = std::make_unique<MenuGate>(Edycja1);
    Uruchom = std::make_unique<MenuGate>(Uruchom1);
    Okna = std::make_unique<MenuGate>(Okna2);
    DocumentList = std::make_unique<MenuGate>(Okna1);
    Pomoc = std::make_unique<MenuGate>(Pomoc1);
}
