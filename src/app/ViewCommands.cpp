#include "app/ViewCommands.h"

#include "app/MainToolbar.h"
#include "app/WindowActions.h"
#include "app/WorkArea.h"
#include "render/Zoom.h"

#include <QMenu>

ViewCommands::ViewCommands(MainToolbar& toolbar, ViewState& view, const WorkArea& area,
                           const QWidget& toolbarPanel, WindowActions& window)
    : QObject(&window.Widget()), Toolbar(toolbar), View(view), Area(area),
      ToolbarPanel(toolbarPanel), Window(window) {
    connect(toolbar.ComboBox971, &QComboBox::activated, this, &ViewCommands::ZoomChosen);
    connect(toolbar.RxPopupMenu2, &QMenu::triggered, this, &ViewCommands::GridChosen);
    // The button's face opens the menu too, just below the toolbar.
    connect(toolbar.ToolButton7, &QToolButton::clicked, this, [&toolbar] {
        const QPoint corner = toolbar.ToolButton7->geometry().topLeft() + QPoint(0, 30);
        toolbar.RxPopupMenu2->popup(toolbar.ToolBar1->mapToGlobal(corner));
    });
}

void ViewCommands::ZoomChosen(int item) {
    const QString text = Toolbar.ComboBox971->itemText(item);
    const WorkAreaMeasures area{Area.width(), ToolbarPanel.height() + Area.height(),
                                ToolbarPanel.height()};
    if (text.startsWith(QLatin1Char('D'))) {
        FitToWorkArea(View, area);
    } else {
        ZoomTo(View, text.chopped(1).toInt(), area);
    }
    // Keys go to the drawing again, not to the list.
    if (QWidget* focused = Window.Widget().focusWidget()) {
        focused->clearFocus();
    }
    Window.Redraw(rmNormal);
}

void ViewCommands::GridChosen(const QAction* item) {
    const QString text = item->text();
    View.GridStep = text == QStringLiteral("Brak") ? 1 : text.toInt();
    Window.Redraw(rmNormal); // the grid's dots
}
