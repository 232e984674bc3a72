/*
 * The toolbar's zoom list, its grid menu and button, and the work area's wheel signals are tied to
 * changes of the shared ViewState, each followed by a redraw. ListedScales counts the list's items
 * at construction. Any item at or past that index is the single extra item that shows a scale none
 * of the listed items matches.
 */
#include "app/ViewCommands.h"

#include "app/MainToolbar.h"
#include "app/WindowActions.h"
#include "app/WorkArea.h"
#include "core/Rounding.h"
#include "core/Saturating.h"
#include "render/Zoom.h"

#include <QMenu>
#include <cmath>

ViewCommands::ViewCommands(MainToolbar& toolbar, ViewState& view, const WorkArea& area,
                           const QWidget& toolbarPanel, WindowActions& window)
    : QObject(&window.Widget()), Toolbar(toolbar), View(view), Area(area),
      ToolbarPanel(toolbarPanel), Window(window), ListedScales(toolbar.ComboBox971->count()) {
    connect(toolbar.ComboBox971, &QComboBox::activated, this, &ViewCommands::ZoomChosen);
    connect(toolbar.ComboBox971, &QComboBox::currentIndexChanged, this,
            &ViewCommands::DropOtherScale);
    connect(toolbar.RxPopupMenu2, &QMenu::triggered, this, &ViewCommands::GridChosen);
    // The button's face opens the menu too, just below the toolbar.
    connect(toolbar.ToolButton7, &QToolButton::clicked, this, [&toolbar] {
        const QPoint corner = toolbar.ToolButton7->geometry().topLeft() + QPoint(0, 30);
        toolbar.RxPopupMenu2->popup(toolbar.ToolBar1->mapToGlobal(corner));
    });
    connect(&area, &WorkArea::Scrolled, this, &ViewCommands::Scroll);
    connect(&area, &WorkArea::ZoomTurned, this, &ViewCommands::ZoomAt);
}

void ViewCommands::ZoomChosen(int item) {
    const QString text = Toolbar.ComboBox971->itemText(item);
    // The height passed in includes the toolbar panel above the work area, and that panel's height
    // is passed separately as well.
    const WorkAreaMeasures area{Area.width(), ToolbarPanel.height() + Area.height(),
                                ToolbarPanel.height()};
    // An item starting with 'D' fits the chart to the area. Any other item, such as "125%", loses
    // its last character and becomes 125, which is then multiplied by Enlargement.
    if (text.startsWith(QLatin1Char('D'))) {
        FitToWorkArea(View, area);
    } else {
        View.ChosenZoom = text.chopped(1).toInt();
        ZoomTo(View, View.ChosenZoom * View.Enlargement, area);
    }
    // Keys go to the drawing again, not to the list.
    if (QWidget* focused = Window.Widget().focusWidget()) {
        focused->clearFocus();
    }
    Window.Redraw(rmNormal);
}

void ViewCommands::GridChosen(const QAction* item) {
    View.GridStep = item->data().toInt();
    Window.Redraw(rmNormal); // the grid's dots
}

void ViewCommands::Scroll(int32_t dx, int32_t dy) {
    const double factor = View.Scale / 100.0;
    // The wheel's pixels become drawing units, and the fractions are carried over. At scale 300,
    // dx = 40 gives 13.33: 13 units move now and 0.33 waits. Three such notches move 40 units in
    // total.
    PendingX += dx / factor;
    PendingY += dy / factor;
    const double wholeX = std::trunc(PendingX);
    const double wholeY = std::trunc(PendingY);
    PendingX -= wholeX;
    PendingY -= wholeY;
    // A turn that adds up to less than a whole unit changes nothing and costs no redraw.
    if (wholeX == 0 && wholeY == 0) {
        return;
    }
    // At the tiny scale of a fitted huge chart one notch can be more units than 32 bits hold.
    View.OriginX = SaturatingAdd(View.OriginX, RoundHalfEven(wholeX));
    View.OriginY = SaturatingAdd(View.OriginY, RoundHalfEven(wholeY));
    RedrawMoved();
}

void ViewCommands::ZoomAt(int32_t x, int32_t y, int32_t angle) {
    const double scale = WheelZoomScale(View.Scale, angle);
    // At the end of the zoom range the scale stays the same, so nothing is redrawn.
    if (scale == View.Scale) {
        return;
    }
    ZoomAbout(View, scale, x, y);
    ShowScale();
    RedrawMoved();
}

void ViewCommands::ShowScale() {
    QComboBox* list = Toolbar.ComboBox971;
    // The list shows the chosen percentage, with Enlargement divided out. For example, Scale 250
    // with Enlargement 2 shows "125%".
    const QString text =
        QString::number(std::lround(View.Scale / View.Enlargement)) + QLatin1Char('%');
    int item = list->findText(text);
    if (item < 0) {
        // The one extra slot, just past the listed items, is reused rather than a new item being
        // added for each scale.
        item = ListedScales;
        if (list->count() > item) {
            list->setItemText(item, text);
        } else {
            list->addItem(text);
        }
    }
    list->setCurrentIndex(item);
}

// The extra item stays only while it is the one shown.
void ViewCommands::DropOtherScale(int item) {
    QComboBox* list = Toolbar.ComboBox971;
    // Choosing a listed item removes the extra item.
    if (item < ListedScales && list->count() > ListedScales) {
        list->removeItem(ListedScales);
    }
}

void ViewCommands::RedrawMoved() {
    Window.Redraw(Window.RunActive() ? rmRunStep : rmNormal);
}
