/*
 * Builds the main window's menu bar from tables of rows. Each row becomes a QAction with a
 * caption, an object name and an optional shortcut, and is registered in the CommandTable under
 * its Command, so other code reaches actions by command rather than through the menus. Menus and
 * submenus get object names on both the menu and its menu action. Once the items exist, some
 * shortcuts are widened, run-control items are disabled, options and window toggles become
 * checkable with a starting state, and five menus are wrapped in MenuGate objects that MainMenu
 * keeps.
 */
#include "app/MainMenu.h"

#include <QMainWindow>
#include <QMenuBar>
#include <initializer_list>

namespace {

// One line of a menu: an item, or a separator where Name is null.
struct ItemRow {
    // The command the action is registered under; separators ignore it.
    Command Id{};
    // The action's object name, and also the separator marker: AddItems treats any row with a null
    // Name as a separator, whatever the other fields hold.
    const char* Name = nullptr;
    // Read with QString::fromUtf8 because it holds Polish letters.
    const char* Caption = nullptr; // UTF-8
    // Left default, it means no shortcut, and the action's shortcut is not touched.
    QKeyCombination Key{};
};

// Every field is defaulted, so Name is null; it can be dropped into the brace lists below wherever
// a line is wanted.
constexpr ItemRow Separator{};

// Names the menu and the action that stands for it in its parent alike, so either can be found by
// name; it returns the menu, so a call can be nested in one expression.
QMenu* Named(QMenu* menu, const char* name) {
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// Appends in row order and registers each new action under its command; separators are added to
// the menu but never registered.
void AddItems(CommandTable& commands, QMenu* menu, std::initializer_list<ItemRow> rows) {
    for (const ItemRow& row : rows) {
        if (!row.Name) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(row.Caption));
        action->setObjectName(QLatin1String(row.Name));
        if (row.Key != QKeyCombination()) {
            action->setShortcut(QKeySequence(row.Key));
        }
        commands.AddItem(row.Id, action);
    }
}

} // namespace

// The order of calls is the order on screen: within Plik, items and submenus interleave, e.g.
// Nowy, then the submenu Nowy ..., then Otwórz.
MainMenu::MainMenu(QMainWindow& window, CommandTable& commands) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("RxMainMenu1"));
    // An & in a top-level caption marks the Alt mnemonic, e.g. Alt+P for Plik.
    const auto addMenu = [bar](const char* name, const char* caption) {
        return Named(bar->addMenu(QString::fromUtf8(caption)), name);
    };

    Plik1 = addMenu("Plik1", "&Plik");
    AddItems(commands, Plik1, {{Command::New, "Nowy1", "Nowy", Qt::CTRL | Qt::Key_N}});
    Nowy2 = Named(Plik1->addMenu(QStringLiteral("Nowy ...")), "Nowy2");
    AddItems(commands, Nowy2,
             {{Command::NewStartEnd, "StartKoniec1", "Start - Koniec"},
              {Command::NewStartProcessEnd, "StartKoniec2", "Start - ... - Koniec"},
              {Command::NewStartInputOutputEnd, "StartWeWyKoniec1", "Start - We/Wy - Koniec"}});
    AddItems(commands, Plik1, {{Command::Open, "Otwrz1", "Otwórz", Qt::CTRL | Qt::Key_O}});
    AddItems(commands, Plik1, {{Command::OpenExercise, "Otworzzadanie1", "Otwórz zadanie..."}});
    // These three submenus receive no items in this constructor.
    Okna1 = Named(Plik1->addMenu(QStringLiteral("Otwórz z listy")), "Okna1");
    Ostatnio1 = Named(Plik1->addMenu(QStringLiteral("Ostatnio otwierane")), "Ostatnio1");
    Przyklady1 = Named(Plik1->addMenu(QStringLiteral("Przykłady")), "Przyklady1");
    AddItems(commands, Plik1,
             {{Command::Save, "Zapisz1", "Zapisz", Qt::CTRL | Qt::Key_S},
              {Command::SaveAs, "Zapiszjako1", "Zapisz jako ..."},
              {Command::Close, "Zamknij1", "Zamknij", Qt::CTRL | Qt::ALT | Qt::Key_X},
              Separator,
              {Command::PrinterSetup, "Ustawieniadrukarki1", "Ustawienia drukarki"},
              {Command::Print, "Drukuj1", "Drukuj", Qt::CTRL | Qt::Key_P},
              {Command::PrintPreview, "Podgladwydruku1", "Podgląd wydruku"},
              Separator,
              {Command::ExportToClipboard, "Eksportuj1", "Eksportuj do schowka"},
              {Command::ExportToFile, "Eksportujdopliku1", "Eksportuj do pliku"},
              Separator,
              {Command::Quit, "Koniec1", "Koniec", Qt::CTRL | Qt::Key_Q}});

    Edycja1 = addMenu("Edycja1", "&Edycja");
    AddItems(
        commands, Edycja1,
        {{Command::Undo, "Cofnij1", "Cofnij", Qt::CTRL | Qt::Key_Z},
         {Command::Redo, "Ponow1", "Ponów", Qt::CTRL | Qt::Key_Y},
         Separator,
         {Command::PanTool, "Przesuobszarroboczy1", "Przesuń obszar roboczy", Qt::CTRL | Qt::Key_1},
         {Command::SelectTool, "Wybieranieiprzesuwanieblokw1", "Wybieranie i przesuwanie bloków",
          Qt::CTRL | Qt::Key_2},
         {Command::StartTool, "Blokrozpoczynajcyprogram1", "Blok rozpoczynający program",
          Qt::CTRL | Qt::Key_3},
         {Command::EndTool, "Blokkoczcyprogram1", "Blok kończący program", Qt::CTRL | Qt::Key_4},
         {Command::ProcessTool, "Blokprzetwarzaniadanych1", "Blok przetwarzania danych",
          Qt::CTRL | Qt::Key_5},
         {Command::DecisionTool, "Blokwarunkowy1", "Blok warunkowy", Qt::CTRL | Qt::Key_6},
         {Command::InputOutputTool, "BlokWejciaWyjcia1", "Blok Wejścia / Wyjścia",
          Qt::CTRL | Qt::Key_7},
         {Command::NodeTool, "Wzepomocniczy2", "Węzeł pomocniczy", Qt::CTRL | Qt::Key_8},
         Separator,
         {Command::LinkBlock, "Polaczblok1", "Połącz blok z ...", Qt::CTRL | Qt::Key_J},
         {Command::UnlinkBlock, "Usunpolaczenie1", "Usuń połączenie ...",
          Qt::CTRL | Qt::SHIFT | Qt::Key_J},
         Separator,
         {Command::Delete, "Wytnij1", "Usuń blok", Qt::CTRL | Qt::Key_X},
         {Command::Copy, "Kopiuj1", "Kopiuj", Qt::CTRL | Qt::Key_C},
         {Command::Paste, "Wklej1", "Wklej", Qt::CTRL | Qt::Key_V},
         {Command::Duplicate, "Duplikuj1", "Duplikuj", Qt::CTRL | Qt::Key_D},
         {Command::SelectAll, "Zaznaczwszystko1", "Zaznacz wszystko", Qt::CTRL | Qt::Key_A},
         Separator,
         {Command::TidyFlowchart, "Uporzadkujschemat1", "Uporządkuj schemat",
          Qt::CTRL | Qt::SHIFT | Qt::Key_L},
         {Command::InsertFromText, "Wstawztekstu1", "Wstaw z tekstu..."}});
    // Replaces the single Ctrl+Y from the row with two sequences, adding Ctrl+Shift+Z; this must
    // come after AddItems, since the action only exists from then on.
    commands.Item(Command::Redo)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    Uruchom1 = addMenu("Uruchom1", "&Uruchom");
    AddItems(commands, Uruchom1,
             {{Command::Run, "Uruchomalgorytm1", "Uruchom algorytm", Qt::Key_F9},
              {Command::RunStepByStep, "Uruchomalgorytmiwstrzymaj1",
               "Uruchom algorytm krok po kroku", Qt::Key_F4},
              {Command::Pause, "Wstrzymaj1", "Wstrzymaj", Qt::Key_F12},
              {Command::Resume, "Analizujalgorytm1", "Wznów wykonywanie", Qt::Key_F11},
              {Command::NextInstruction, "Nastpnainstrukcja1", "Następna instrukcja", Qt::Key_F7},
              {Command::NextBlock, "Nastpnyblok1", "Następny blok", Qt::Key_F8},
              {Command::StopRun, "Zakoczwykonywaniealgorytmu1", "Zakończ wykonywanie algorytmu",
               Qt::Key_F2},
              Separator,
              {Command::StepBack, "Krokwstecz1", "Krok wstecz", Qt::SHIFT | Qt::Key_F7},
              {Command::BlockBack, "Blokwstecz1", "Blok wstecz", Qt::SHIFT | Qt::Key_F8},
              Separator,
              {Command::ToggleBreakpoint, "Punktprzerwania1", "Punkt przerwania", Qt::Key_F5},
              Separator,
              // Ctrl+T shows "Narzędzia", as it always has.
              {Command::CheckExercise, "Sprawdzzadanie1", "Sprawdź zadanie",
               Qt::CTRL | Qt::SHIFT | Qt::Key_T}});
    // These start disabled; nothing in this constructor enables them again.
    for (const Command idle :
         {Command::Pause, Command::Resume, Command::NextInstruction, Command::NextBlock,
          Command::StopRun, Command::StepBack, Command::BlockBack}) {
        commands.Item(idle)->setEnabled(false);
    }

    Zmienne1 = addMenu("Zmienne1", "&Opcje");
    AddItems(commands, Zmienne1,
             {{Command::InitialValue, "Wartopocztkowa1", "Wartość początkowa: 0"},
              {Command::DynamicArrays, "Dopasowujdynamicznietablice1",
               "Dopasowuj dynamicznie tablice"}});
    // Unlike the separators from AddItems, this one is given an object name.
    Zmienne1->addSeparator()->setObjectName(QStringLiteral("N10"));
    AddItems(
        commands, Zmienne1,
        {{Command::HighlightBlocks, "Wy1", "Podświetlaj bloki podczas uruchamiania"},
         {Command::ShowCounts, "Pokaliczniki1", "Pokaż liczniki wykonań"},
         {Command::WriteWithoutStopping, "Wypisujbezzatrzymywania1", "Wypisuj bez zatrzymywania"},
         Separator,
         {Command::OrthogonalLinks, "Polaczeniapodkatemprostym1", "Połączenia pod kątem prostym"},
         {Command::ShowBlockNumbers, "Pokanumeryblokow1", "Pokaż numery bloków"},
         {Command::Projector, "Trybprezentacji1", "Tryb prezentacji"}});
    // A submenu within Opcje whose four items InterfaceScaleMenu later makes checkable and
    // exclusive.
    RozmiarInterfejsu1 =
        Named(Zmienne1->addMenu(QStringLiteral("Rozmiar interfejsu")), "Rozmiarinterfejsu1");
    AddItems(commands, RozmiarInterfejsu1,
             {{Command::InterfaceScale100, "Rozmiar1001", "100 %"},
              {Command::InterfaceScale125, "Rozmiar1251", "125 %"},
              {Command::InterfaceScale150, "Rozmiar1501", "150 %"},
              {Command::InterfaceScale200, "Rozmiar2001", "200 %"}});
    AddItems(commands, Zmienne1,
             {Separator, {Command::RestoreDefaults, "Domyslne1", "Przywróć ustawienia domyślne"}});

    Okna2 = addMenu("Okna2", "O&kna");
    AddItems(
        commands, Okna2,
        {{Command::ToolsWindow, "Narzdzia1", "Narzędzia", Qt::CTRL | Qt::Key_T},
         {Command::AnalysisWindow, "Analizujprogram1", "Analiza programu", Qt::CTRL | Qt::Key_R},
         {Command::CodeWindow, "Kodrdowy1", "Kod źródłowy", Qt::CTRL | Qt::Key_K},
         {Command::TraceWindow, "Przebieg1", "Przebieg", Qt::CTRL | Qt::Key_L},
         {Command::ExerciseWindow, "Zadanie1", "Zadanie"},
         Separator,
         {Command::DockWindows, "Zadokujokna1", "Zadokuj okna"}});

    Pomoc1 = addMenu("Pomoc1", "Po&moc");
    AddItems(
        commands, Pomoc1,
        {{Command::Help, "Pomoc2", "Pomoc"}, {Command::About, "Oprogramie1", "O programie ..."}});
    // F1 is where every user looks for help first.
    commands.Item(Command::Help)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_F1)});

    // The options and the side windows' toggles show their state.
    const std::pair<Command, bool> checks[] = {
        {Command::DynamicArrays, true},     {Command::HighlightBlocks, true},
        {Command::ShowCounts, false},       {Command::OrthogonalLinks, false},
        {Command::ShowBlockNumbers, false}, {Command::WriteWithoutStopping, false},
        {Command::ToolsWindow, false},      {Command::AnalysisWindow, false},
        {Command::CodeWindow, false},       {Command::TraceWindow, false},
        {Command::ExerciseWindow, false},   {Command::DockWindows, false},
        {Command::Projector, false},
    };
    // Each listed item becomes checkable; only DynamicArrays and HighlightBlocks start out
    // checked.
    for (const auto& [id, checked] : checks) {
        commands.Item(id)->setCheckable(true);
        commands.Item(id)->setChecked(checked);
    }

    // Gates over Edycja, Uruchom, Okna, the "Otwórz z listy" submenu kept as DocumentList, and
    // Pomoc; Plik and Opcje get none.
    Edycja = std::make_unique<MenuGate>(Edycja1);
    Uruchom = std::make_unique<MenuGate>(Uruchom1);
    Okna = std::make_unique<MenuGate>(Okna2);
    DocumentList = std::make_unique<MenuGate>(Okna1);
    Pomoc = std::make_unique<MenuGate>(Pomoc1);
}
