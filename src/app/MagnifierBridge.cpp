#include "app/MagnifierBridge.h"

#include "app/WindowActions.h"

#include <QStatusBar>
#include <QToolBar>

const Picture& MagnifierBridge::DrawingPicture() const {
    return Ui.Drawing;
}

const ViewState& MagnifierBridge::View() const {
    return Ui.View;
}

// In the client area below the menu bar, as the work area's own measures are taken.
WorkAreaMeasures MagnifierBridge::WorkArea() const {
    return {Ui.ToolbarPanel.width(), Ui.Status.y() - Ui.Client.y(), Ui.Toolbar.height()};
}

void MagnifierBridge::PanTo(int32_t originX, int32_t originY) {
    Ui.View.OriginX = originX;
    Ui.View.OriginY = originY;
    Ui.Window.Redraw(rmNormal);
}
