#include "app/OptionControls.h"

#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/WindowActions.h"
#include "core/UserOptions.h"
#include "windows/Trun.h"

OptionControls::OptionControls(const Parts& parts) : QObject(&parts.Window.Widget()), Ui(parts) {
    UserOptions& chosen = Ui.Chosen;
    connect(Ui.Toolbar.ToolButton12, &QAction::toggled, this,
            [&chosen](bool down) { chosen.Change([down](Options& o) { o.ShowNodes = down; }); });
    connect(Ui.Toolbar.lamana, &QAction::toggled, this, [&chosen](bool down) {
        chosen.Change([down](Options& o) { o.StraightConnectors = down; });
    });
    connect(Ui.Menu.Pokaliczniki1, &QAction::toggled, this,
            [&chosen](bool on) { chosen.Change([on](Options& o) { o.ShowCounts = on; }); });
    connect(Ui.Menu.Wypisujbezzatrzymywania1, &QAction::toggled, this, [&chosen](bool on) {
        chosen.Change([on](Options& o) { o.WriteWithoutStopping = on; });
    });
    chosen.Listen([this](const Options& now, const Options& before) { Show(now, before); });
}

void OptionControls::Show(const Options& now, const Options& before) {
    Ui.Toolbar.ToolButton12->setChecked(now.ShowNodes);
    Ui.Toolbar.lamana->setChecked(now.StraightConnectors);
    MainMenu& menu = Ui.Menu;
    menu.Dopasowujdynamicznietablice1->setChecked(now.DynamicArrays);
    menu.Wy1->setChecked(now.HighlightBlocks);
    menu.Pokaliczniki1->setChecked(now.ShowCounts);
    menu.Wypisujbezzatrzymywania1->setChecked(now.WriteWithoutStopping);
    Ui.Run.SetHighlight(now.HighlightBlocks);
    if (now.InitialValue != before.InitialValue) {
        menu.Wartopocztkowa1->setText(QStringLiteral("Wartość początkowa: ") +
                                      QString::number(now.InitialValue));
    }
    // The code declares its variables with the initial value and sizes its arrays by the rule.
    if (now.InitialValue != before.InitialValue || now.DynamicArrays != before.DynamicArrays) {
        Ui.CodeFollows();
    }
    if (now.HighlightBlocks != before.HighlightBlocks) {
        Ui.Window.Redraw(rmRefresh);
    } else if (now.ShowNodes != before.ShowNodes ||
               now.StraightConnectors != before.StraightConnectors ||
               now.ShowCounts != before.ShowCounts) {
        Ui.Window.Redraw(rmNormal);
    }
}
