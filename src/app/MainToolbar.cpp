#include "app/MainToolbar.h"

#include "app/ToolbarIcons.h"
#include "app/ViewChoices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace {

QAction* AddButton(QToolBar* bar, const char* name, ToolbarIcon icon, const QString& hint) {
    QAction* action = bar->addAction(MakeToolbarIcon(icon), hint);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(hint);
    return action;
}

QAction* AddToggle(QToolBar* bar, const char* name, ToolbarIcon icon, const QString& hint) {
    QAction* action = AddButton(bar, name, icon, hint);
    action->setCheckable(true);
    return action;
}

} // namespace

MainToolbar::MainToolbar(QWidget* panel) : ToolBar1(new QToolBar(panel)) {
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setMovable(false);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar1);

    ToolButton16 = AddButton(ToolBar1, "ToolButton16", ToolbarIcon::New, QStringLiteral("Nowy"));
    ToolButton17 = AddButton(ToolBar1, "ToolButton17", ToolbarIcon::Open, QStringLiteral("Otwórz"));
    ToolButton18 = AddButton(ToolBar1, "ToolButton18", ToolbarIcon::Save, QStringLiteral("Zapisz"));
    ToolBar1->addSeparator();
    UndoButton = AddButton(ToolBar1, "UndoButton", ToolbarIcon::Undo, QStringLiteral("Cofnij"));
    RedoButton = AddButton(ToolBar1, "RedoButton", ToolbarIcon::Redo, QStringLiteral("Ponów"));
    ToolBar1->addSeparator();

    Tools = new QActionGroup(ToolBar1);
    Tools->setExclusive(true);
    const auto addTool = [this](const char* name, ToolbarIcon icon, const QString& hint) {
        QAction* action = AddToggle(ToolBar1, name, icon, hint);
        Tools->addAction(action);
        return action;
    };
    ToolButton8 =
        addTool("ToolButton8", ToolbarIcon::Pan, QStringLiteral("Przesuń obszar roboczy"));
    ToolButton4 = addTool("ToolButton4", ToolbarIcon::Select,
                          QStringLiteral("Wybieranie i przesuwanie bloków"));
    ToolButton1 =
        addTool("ToolButton1", ToolbarIcon::Start, QStringLiteral("Blok rozpoczynający program"));
    ToolButton3 = addTool("ToolButton3", ToolbarIcon::End, QStringLiteral("Blok kończący program"));
    ToolButton5 =
        addTool("ToolButton5", ToolbarIcon::Process, QStringLiteral("Blok przetwarzania danych"));
    ToolButton6 = addTool("ToolButton6", ToolbarIcon::Decision, QStringLiteral("Blok warunkowy"));
    ToolButton15 =
        addTool("ToolButton15", ToolbarIcon::InputOutput, QStringLiteral("Blok Wejścia / Wyjścia"));
    ToolButton11 = addTool("ToolButton11", ToolbarIcon::Node, QStringLiteral("Węzeł pomocniczy"));
    ToolButton4->setChecked(true);
    ToolBar1->addSeparator();

    ToolButton12 = AddToggle(ToolBar1, "ToolButton12", ToolbarIcon::ShowNodes,
                             QStringLiteral("Pokaż / ukryj węzły"));
    ToolButton12->setChecked(true);
    lamana = AddToggle(ToolBar1, "lamana", ToolbarIcon::Pan, QString());
    lamana->setChecked(true);
    lamana->setVisible(false);
    ToolBar1->addSeparator();

    auto* scaleLabel = new QLabel(QStringLiteral(" Skala "), ToolBar1);
    scaleLabel->setObjectName(QStringLiteral("Label2"));
    ToolBar1->addWidget(scaleLabel);
    ComboBox971 = new QComboBox(ToolBar1);
    ComboBox971->setObjectName(QStringLiteral("ComboBox971"));
    ComboBox971->addItem(QStringLiteral("Dopasuj"));
    for (const int32_t percent : ZoomSteps) {
        ComboBox971->addItem(QString::number(percent) + QLatin1Char('%'));
    }
    ComboBox971->setCurrentIndex(ComboBox971->findText(QStringLiteral("100%")));
    ToolBar1->addWidget(ComboBox971);

    RxPopupMenu2 = new QMenu(ToolBar1);
    RxPopupMenu2->setObjectName(QStringLiteral("RxPopupMenu2"));
    auto* gridSteps = new QActionGroup(RxPopupMenu2);
    for (const int32_t step : GridSteps) {
        QAction* item =
            RxPopupMenu2->addAction(step == 1 ? QStringLiteral("Brak") : QString::number(step));
        item->setData(step);
        item->setCheckable(true);
        gridSteps->addAction(item);
    }
    RxPopupMenu2->actions().first()->setChecked(true);
    ToolButton7 = new QToolButton(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setIcon(MakeToolbarIcon(ToolbarIcon::Grid));
    ToolButton7->setToolTip(QStringLiteral("Siatka"));
    ToolButton7->setMenu(RxPopupMenu2);
    ToolButton7->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBar1->addWidget(ToolButton7);

    SpeedButton5 = AddButton(ToolBar1, "SpeedButton5", ToolbarIcon::CentreVertically,
                             QStringLiteral("Wyśrodkuj w pionie"));
    SpeedButton4 = AddButton(ToolBar1, "SpeedButton4", ToolbarIcon::CentreHorizontally,
                             QStringLiteral("Wyśrodkuj w poziomie"));
    SpeedButton5->setEnabled(false);
    SpeedButton4->setEnabled(false);
    ToolBar1->addSeparator();

    SpeedButton2 = AddToggle(ToolBar1, "SpeedButton2", ToolbarIcon::ToolsWindow,
                             QStringLiteral("Pokaż/Ukryj Narzędzia"));
    SpeedButton1 = AddToggle(ToolBar1, "SpeedButton1", ToolbarIcon::AnalysisWindow,
                             QStringLiteral("Pokaż/Ukryj okno \"Analizuj program\""));
    SpeedButton3 = AddToggle(ToolBar1, "SpeedButton3", ToolbarIcon::CodeWindow,
                             QStringLiteral("Pokaż/Ukryj Kod źródłowy"));
    ToolBar1->addSeparator();

    RunButton =
        AddButton(ToolBar1, "RunButton", ToolbarIcon::Run, QStringLiteral("Uruchom algorytm"));
    StepByStepButton = AddButton(ToolBar1, "StepByStepButton", ToolbarIcon::RunStepByStep,
                                 QStringLiteral("Uruchom algorytm krok po kroku"));
}

void MirrorMenuItem(QAction* button, QAction* item) {
    button->setEnabled(item->isEnabled());
    QObject::connect(item, &QAction::enabledChanged, button, &QAction::setEnabled);
    QObject::connect(button, &QAction::triggered, item, &QAction::trigger);
}

void MainToolbar::ShowGridStep(int32_t step) {
    for (QAction* item : RxPopupMenu2->actions()) {
        item->setChecked(item->data().toInt() == step);
    }
}
