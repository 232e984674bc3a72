/*
 * Builds the main window's toolbar inside a given panel and registers its buttons with the command
 * table. Buttons of commands that also have a menu item go in through AddButton and copy that
 * item's checkability; commands the toolbar alone offers go in through AddItem, so later code
 * reaches them with Item(id). The eight drawing tools share an exclusive action group, with the
 * selection tool pressed at start. The scale list, the grid button and the grid menu stay members
 * of this struct, and ShowGridStep brings the grid menu's check in line with a step chosen
 * elsewhere.
 */
#include "app/MainToolbar.h"

#include "app/ToolbarIcons.h"
#include "app/ViewChoices.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

// The hint serves both as the action's text and as its tooltip, and the object name is the fixed
// name passed in.
QAction* MakeButton(QToolBar* bar, const char* name, ToolbarIcon icon, const QString& hint) {
    QAction* action = bar->addAction(MakeToolbarIcon(icon), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    return action;
}

} // namespace

MainToolbar::MainToolbar(QWidget* panel, CommandTable& commands) : ToolBar1(new QToolBar(panel)) {
    // The button of a menu item.
    const auto addButton = [this, &commands](Command id, const char* name, ToolbarIcon icon,
                                             const QString& hint) {
        QAction* button = MakeButton(ToolBar1, name, icon, hint);
        // Dereferences the table's item for id, so that item must already be in the table before
        // the toolbar is built.
        button->setCheckable(commands.Item(id)->isCheckable());
        commands.AddButton(id, button);
        return button;
    };
    // A command found only here.
    const auto addOwnButton = [this, &commands](Command id, const char* name, ToolbarIcon icon,
                                                const QString& hint) {
        QAction* button = MakeButton(ToolBar1, name, icon, hint);
        // Registers the button as the command's item itself, which is why the code below sets
        // these commands up through Item(id), not Button(id).
        commands.AddItem(id, button);
        return button;
    };
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setMovable(false);
    // The button that shows the buttons a narrow window has no room for.
    if (auto* more = ToolBar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("Więcej przycisków"));
    }
    // The toolbar fills the panel with no margin around it.
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar1);

    addButton(Command::New, "ToolButton16", ToolbarIcon::New, QStringLiteral("Nowy"));
    addButton(Command::Open, "ToolButton17", ToolbarIcon::Open, QStringLiteral("Otwórz"));
    addButton(Command::Save, "ToolButton18", ToolbarIcon::Save, QStringLiteral("Zapisz"));
    ToolBar1->addSeparator();
    addButton(Command::Undo, "UndoButton", ToolbarIcon::Undo, QStringLiteral("Cofnij"));
    addButton(Command::Redo, "RedoButton", ToolbarIcon::Redo, QStringLiteral("Ponów"));
    ToolBar1->addSeparator();

    // One tool at a time, the button of the one in use pressed.
    auto* tools = new QActionGroup(ToolBar1);
    tools->setExclusive(true);
    const struct {
        Command id;
        const char* name;
        ToolbarIcon icon;
        const char* hint;
    } toolButtons[] = {
        {Command::PanTool, "ToolButton8", ToolbarIcon::Pan, "Przesuń obszar roboczy"},
        {Command::SelectTool, "ToolButton4", ToolbarIcon::Select,
         "Wybieranie i przesuwanie bloków"},
        {Command::StartTool, "ToolButton1", ToolbarIcon::Start, "Blok rozpoczynający program"},
        {Command::EndTool, "ToolButton3", ToolbarIcon::End, "Blok kończący program"},
        {Command::ProcessTool, "ToolButton5", ToolbarIcon::Process, "Blok przetwarzania danych"},
        {Command::DecisionTool, "ToolButton6", ToolbarIcon::Decision, "Blok warunkowy"},
        {Command::InputOutputTool, "ToolButton15", ToolbarIcon::InputOutput,
         "Blok Wejścia / Wyjścia"},
        {Command::NodeTool, "ToolButton11", ToolbarIcon::Node, "Węzeł pomocniczy"},
    };
    for (const auto& tool : toolButtons) {
        QAction* button = addButton(tool.id, tool.name, tool.icon, QString::fromUtf8(tool.hint));
        // Set after addButton, because addButton copied the item's checkability, which may be off,
        // and an exclusive group only keeps one action pressed among checkable ones.
        button->setCheckable(true);
        tools->addAction(button);
    }
    // Reached through Button(id) because the tools were registered with AddButton.
    commands.Button(Command::SelectTool)->setChecked(true);
    ToolBar1->addSeparator();

    addOwnButton(Command::ShowNodes, "ToolButton12", ToolbarIcon::ShowNodes,
                 QStringLiteral("Pokaż / ukryj węzły"));
    commands.Item(Command::ShowNodes)->setCheckable(true);
    // Starts checked; the options later set the real state.
    commands.Item(Command::ShowNodes)->setChecked(true);
    addOwnButton(Command::StraightConnectors, "lamana", ToolbarIcon::Pan,
                 QStringLiteral("Połączenia łamane"));
    commands.Item(Command::StraightConnectors)->setCheckable(true);
    commands.Item(Command::StraightConnectors)->setChecked(true);
    // Kept in the table, checkable and checked, but not shown on the bar.
    commands.Item(Command::StraightConnectors)->setVisible(false);
    ToolBar1->addSeparator();

    auto* scaleLabel = new QLabel(QStringLiteral(" Skala "), ToolBar1);
    scaleLabel->setObjectName(QStringLiteral("Label2"));
    ToolBar1->addWidget(scaleLabel);
    ComboBox971 = new QComboBox(ToolBar1);
    ComboBox971->setObjectName(QStringLiteral("ComboBox971"));
    // "Dopasuj" takes index 0, so each entry of ZoomSteps sits one index later in the list.
    ComboBox971->addItem(QStringLiteral("Dopasuj"));
    for (const int32_t percent : ZoomSteps) {
        // A step of 100 gives the text "100%".
        ComboBox971->addItem(QString::number(percent) + QLatin1Char('%'));
    }
    // If 100 is not among ZoomSteps, findText gives -1, and the list starts with no entry chosen.
    ComboBox971->setCurrentIndex(ComboBox971->findText(QStringLiteral("100%")));
    ToolBar1->addWidget(ComboBox971);
    // The buddy makes the label's mnemonic move focus to the list.
    scaleLabel->setBuddy(ComboBox971);
    ComboBox971->view()->setAccessibleName(QStringLiteral("Skala"));

    RxPopupMenu2 = new QMenu(ToolBar1);
    RxPopupMenu2->setObjectName(QStringLiteral("RxPopupMenu2"));
    // A new QActionGroup is exclusive by default, so only one grid step is checked at a time.
    auto* gridSteps = new QActionGroup(RxPopupMenu2);
    for (const int32_t step : GridSteps) {
        // Step 1 is shown as "Brak", because a step of 1 means no grid.
        QAction* item =
            RxPopupMenu2->addAction(step == 1 ? QStringLiteral("Brak") : QString::number(step));
        // The step is kept in the item's data, so ShowGridStep matches it by value and not by
        // caption.
        item->setData(step);
        item->setCheckable(true);
        gridSteps->addAction(item);
    }
    // Checks the first step of GridSteps, which needs that list to be non-empty.
    RxPopupMenu2->actions().first()->setChecked(true);
    ToolButton7 = new QToolButton(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setIcon(MakeToolbarIcon(ToolbarIcon::Grid));
    ToolButton7->setToolTip(QStringLiteral("Siatka"));
    ToolButton7->setAccessibleName(QStringLiteral("Siatka"));
    ToolButton7->setMenu(RxPopupMenu2);
    // The menu opens from the arrow part of the button.
    ToolButton7->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBar1->addWidget(ToolButton7);

    addOwnButton(Command::CentreVertically, "SpeedButton5", ToolbarIcon::CentreVertically,
                 QStringLiteral("Wyśrodkuj w pionie"));
    addOwnButton(Command::CentreHorizontally, "SpeedButton4", ToolbarIcon::CentreHorizontally,
                 QStringLiteral("Wyśrodkuj w poziomie"));
    // Both centring commands start disabled.
    commands.Item(Command::CentreVertically)->setEnabled(false);
    commands.Item(Command::CentreHorizontally)->setEnabled(false);
    ToolBar1->addSeparator();

    addButton(Command::ToolsWindow, "SpeedButton2", ToolbarIcon::ToolsWindow,
              QStringLiteral("Pokaż/Ukryj Narzędzia"));
    addButton(Command::AnalysisWindow, "SpeedButton1", ToolbarIcon::AnalysisWindow,
              QStringLiteral("Pokaż/Ukryj okno \"Analizuj program\""));
    addButton(Command::CodeWindow, "SpeedButton3", ToolbarIcon::CodeWindow,
              QStringLiteral("Pokaż/Ukryj Kod źródłowy"));
    ToolBar1->addSeparator();

    addButton(Command::Run, "RunButton", ToolbarIcon::Run, QStringLiteral("Uruchom algorytm"));
    addButton(Command::RunStepByStep, "StepByStepButton", ToolbarIcon::RunStepByStep,
              QStringLiteral("Uruchom algorytm krok po kroku"));
}

void MainToolbar::ShowGridStep(int32_t step) {
    for (QAction* item : RxPopupMenu2->actions()) {
        // Only an item whose data equals step ends up checked; for example, step 1 checks "Brak".
        item->setChecked(item->data().toInt() == step);
    }
}
