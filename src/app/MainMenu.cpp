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

QAction* AddItem(CommandTable& commands, QMenu* menu, Command id, const char* name,
                 const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    commands.AddItem(id, action);
    return action;
}

QAction* AddCheckItem(CommandTable& commands, QMenu* menu, Command id, const char* name,
                      const QString& caption, bool checked) {
    QAction* action = AddItem(commands, menu, id, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

MainMenu::MainMenu(QMainWindow& window, CommandTable& commands) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("RxMainMenu1"));

    Plik1 = AddMenu(bar, "Plik1", QStringLiteral("&Plik"));
    AddItem(commands, Plik1, Command::New, "Nowy1", QStringLiteral("Nowy"),
            QKeySequence(Qt::CTRL | Qt::Key_N));
    Nowy2 = AddSubmenu(Plik1, "Nowy2", QStringLiteral("Nowy ..."));
    AddItem(commands, Nowy2, Command::NewStartEnd, "StartKoniec1",
            QStringLiteral("Start - Koniec"));
    AddItem(commands, Nowy2, Command::NewStartProcessEnd, "StartKoniec2",
            QStringLiteral("Start - ... - Koniec"));
    AddItem(commands, Nowy2, Command::NewStartInputOutputEnd, "StartWeWyKoniec1",
            QStringLiteral("Start - We/Wy - Koniec"));
    AddItem(commands, Plik1, Command::Open, "Otwrz1", QStringLiteral("Otwórz"),
            QKeySequence(Qt::CTRL | Qt::Key_O));
    Okna1 = AddSubmenu(Plik1, "Okna1", QStringLiteral("Otwórz z listy"));
    Ostatnio1 = AddSubmenu(Plik1, "Ostatnio1", QStringLiteral("Ostatnio otwierane"));
    AddItem(commands, Plik1, Command::Save, "Zapisz1", QStringLiteral("Zapisz"),
            QKeySequence(Qt::CTRL | Qt::Key_S));
    AddItem(commands, Plik1, Command::SaveAs, "Zapiszjako1", QStringLiteral("Zapisz jako ..."));
    AddItem(commands, Plik1, Command::Close, "Zamknij1", QStringLiteral("Zamknij"),
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    Plik1->addSeparator();
    AddItem(commands, Plik1, Command::PrinterSetup, "Ustawieniadrukarki1",
            QStringLiteral("Ustawienia drukarki"));
    AddItem(commands, Plik1, Command::Print, "Drukuj1", QStringLiteral("Drukuj"),
            QKeySequence(Qt::CTRL | Qt::Key_P));
    AddItem(commands, Plik1, Command::PrintPreview, "Podgladwydruku1",
            QStringLiteral("Podgląd wydruku"));
    Plik1->addSeparator();
    AddItem(commands, Plik1, Command::ExportToClipboard, "Eksportuj1",
            QStringLiteral("Eksportuj do schowka"));
    AddItem(commands, Plik1, Command::ExportToFile, "Eksportujdopliku1",
            QStringLiteral("Eksportuj do pliku"));
    Plik1->addSeparator();
    AddItem(commands, Plik1, Command::Quit, "Koniec1", QStringLiteral("Koniec"),
            QKeySequence(Qt::CTRL | Qt::Key_Q));

    Edycja1 = AddMenu(bar, "Edycja1", QStringLiteral("&Edycja"));
    AddItem(commands, Edycja1, Command::Undo, "Cofnij1", QStringLiteral("Cofnij"),
            QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddItem(commands, Edycja1, Command::Redo, "Ponow1", QStringLiteral("Ponów"))
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Edycja1->addSeparator();
    AddItem(commands, Edycja1, Command::PanTool, "Przesuobszarroboczy1",
            QStringLiteral("Przesuń obszar roboczy"), QKeySequence(Qt::CTRL | Qt::Key_1));
    AddItem(commands, Edycja1, Command::SelectTool, "Wybieranieiprzesuwanieblokw1",
            QStringLiteral("Wybieranie i przesuwanie bloków"), QKeySequence(Qt::CTRL | Qt::Key_2));
    AddItem(commands, Edycja1, Command::StartTool, "Blokrozpoczynajcyprogram1",
            QStringLiteral("Blok rozpoczynający program"), QKeySequence(Qt::CTRL | Qt::Key_3));
    AddItem(commands, Edycja1, Command::EndTool, "Blokkoczcyprogram1",
            QStringLiteral("Blok kończący program"), QKeySequence(Qt::CTRL | Qt::Key_4));
    AddItem(commands, Edycja1, Command::ProcessTool, "Blokprzetwarzaniadanych1",
            QStringLiteral("Blok przetwarzania danych"), QKeySequence(Qt::CTRL | Qt::Key_5));
    AddItem(commands, Edycja1, Command::DecisionTool, "Blokwarunkowy1",
            QStringLiteral("Blok warunkowy"), QKeySequence(Qt::CTRL | Qt::Key_6));
    AddItem(commands, Edycja1, Command::InputOutputTool, "BlokWejciaWyjcia1",
            QStringLiteral("Blok Wejścia / Wyjścia"), QKeySequence(Qt::CTRL | Qt::Key_7));
    AddItem(commands, Edycja1, Command::NodeTool, "Wzepomocniczy2",
            QStringLiteral("Węzeł pomocniczy"), QKeySequence(Qt::CTRL | Qt::Key_8));
    Edycja1->addSeparator();
    AddItem(commands, Edycja1, Command::Delete, "Wytnij1", QStringLiteral("Usuń blok"),
            QKeySequence(Qt::CTRL | Qt::Key_X));
    AddItem(commands, Edycja1, Command::Copy, "Kopiuj1", QStringLiteral("Kopiuj"),
            QKeySequence(Qt::CTRL | Qt::Key_C));
    AddItem(commands, Edycja1, Command::Paste, "Wklej1", QStringLiteral("Wklej"),
            QKeySequence(Qt::CTRL | Qt::Key_V));
    AddItem(commands, Edycja1, Command::Duplicate, "Duplikuj1", QStringLiteral("Duplikuj"),
            QKeySequence(Qt::CTRL | Qt::Key_D));
    AddItem(commands, Edycja1, Command::SelectAll, "Zaznaczwszystko1",
            QStringLiteral("Zaznacz wszystko"), QKeySequence(Qt::CTRL | Qt::Key_A));

    Uruchom1 = AddMenu(bar, "Uruchom1", QStringLiteral("&Uruchom"));
    AddItem(commands, Uruchom1, Command::Run, "Uruchomalgorytm1",
            QStringLiteral("Uruchom algorytm"), QKeySequence(Qt::Key_F9));
    AddItem(commands, Uruchom1, Command::RunStepByStep, "Uruchomalgorytmiwstrzymaj1",
            QStringLiteral("Uruchom algorytm krok po kroku"), QKeySequence(Qt::Key_F4));
    AddItem(commands, Uruchom1, Command::Pause, "Wstrzymaj1", QStringLiteral("Wstrzymaj"),
            QKeySequence(Qt::Key_F12));
    AddItem(commands, Uruchom1, Command::Resume, "Analizujalgorytm1",
            QStringLiteral("Wznów wykonywanie"), QKeySequence(Qt::Key_F11));
    AddItem(commands, Uruchom1, Command::NextInstruction, "Nastpnainstrukcja1",
            QStringLiteral("Następna instrukcja"), QKeySequence(Qt::Key_F7));
    AddItem(commands, Uruchom1, Command::NextBlock, "Nastpnyblok1", QStringLiteral("Następny blok"),
            QKeySequence(Qt::Key_F8));
    AddItem(commands, Uruchom1, Command::StopRun, "Zakoczwykonywaniealgorytmu1",
            QStringLiteral("Zakończ wykonywanie algorytmu"), QKeySequence(Qt::Key_F2));
    Uruchom1->addSeparator();
    AddItem(commands, Uruchom1, Command::StepBack, "Krokwstecz1", QStringLiteral("Krok wstecz"),
            QKeySequence(Qt::SHIFT | Qt::Key_F7));
    AddItem(commands, Uruchom1, Command::BlockBack, "Blokwstecz1", QStringLiteral("Blok wstecz"),
            QKeySequence(Qt::SHIFT | Qt::Key_F8));
    Uruchom1->addSeparator();
    AddItem(commands, Uruchom1, Command::ToggleBreakpoint, "Punktprzerwania1",
            QStringLiteral("Punkt przerwania"), QKeySequence(Qt::Key_F5));
    for (const Command idle :
         {Command::Pause, Command::Resume, Command::NextInstruction, Command::NextBlock,
          Command::StopRun, Command::StepBack, Command::BlockBack}) {
        commands.Item(idle)->setEnabled(false);
    }

    Zmienne1 = AddMenu(bar, "Zmienne1", QStringLiteral("&Opcje"));
    AddItem(commands, Zmienne1, Command::InitialValue, "Wartopocztkowa1",
            QStringLiteral("Wartość początkowa: 0"));
    AddCheckItem(commands, Zmienne1, Command::DynamicArrays, "Dopasowujdynamicznietablice1",
                 QStringLiteral("Dopasowuj dynamicznie tablice"), true);
    Zmienne1->addSeparator()->setObjectName(QStringLiteral("N10"));
    AddCheckItem(commands, Zmienne1, Command::HighlightBlocks, "Wy1",
                 QStringLiteral("Podświetlaj bloki podczas uruchamiania"), true);
    AddCheckItem(commands, Zmienne1, Command::ShowCounts, "Pokaliczniki1",
                 QStringLiteral("Pokaż liczniki wykonań"), false);
    AddCheckItem(commands, Zmienne1, Command::WriteWithoutStopping, "Wypisujbezzatrzymywania1",
                 QStringLiteral("Wypisuj bez zatrzymywania"), false);
    Zmienne1->addSeparator();
    AddItem(commands, Zmienne1, Command::RestoreDefaults, "Domyslne1",
            QStringLiteral("Przywróć ustawienia domyślne"));

    Okna2 = AddMenu(bar, "Okna2", QStringLiteral("O&kna"));
    AddItem(commands, Okna2, Command::ToolsWindow, "Narzdzia1", QStringLiteral("Narzędzia"),
            QKeySequence(Qt::CTRL | Qt::Key_T));
    AddItem(commands, Okna2, Command::AnalysisWindow, "Analizujprogram1",
            QStringLiteral("Analiza programu"), QKeySequence(Qt::CTRL | Qt::Key_R));
    AddItem(commands, Okna2, Command::CodeWindow, "Kodrdowy1", QStringLiteral("Kod źródłowy"),
            QKeySequence(Qt::CTRL | Qt::Key_K));
    AddItem(commands, Okna2, Command::TraceWindow, "Przebieg1", QStringLiteral("Przebieg"),
            QKeySequence(Qt::CTRL | Qt::Key_L));
    for (const Command toggle : {Command::ToolsWindow, Command::AnalysisWindow, Command::CodeWindow,
                                 Command::TraceWindow}) {
        commands.Item(toggle)->setCheckable(true);
    }

    Pomoc1 = AddMenu(bar, "Pomoc1", QStringLiteral("Po&moc"));
    // F1 is where every user looks for help first.
    AddItem(commands, Pomoc1, Command::Help, "Pomoc2", QStringLiteral("Pomoc"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});
    AddItem(commands, Pomoc1, Command::About, "Oprogramie1", QStringLiteral("O programie ..."));

    Edycja = std::make_unique<MenuGate>(Edycja1);
    Uruchom = std::make_unique<MenuGate>(Uruchom1);
    Okna = std::make_unique<MenuGate>(Okna2);
    DocumentList = std::make_unique<MenuGate>(Okna1);
    Pomoc = std::make_unique<MenuGate>(Pomoc1);
}
