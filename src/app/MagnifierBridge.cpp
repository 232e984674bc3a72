#include "app/MagnifierBridge.h"

#include "app/Tmain.h"

#include <QStatusBar>
#include <QToolBar>

const Picture& MagnifierBridge::DrawingPicture() const {
    return Window.DrawingPicture;
}

const ViewState& MagnifierBridge::View() const {
    return Window.Document.View;
}

// In the client area below the menu bar, as the work area's own measures are taken.
WorkAreaMeasures MagnifierBridge::WorkArea() const {
    return {Window.Panel1->width(), Window.StatusBar1->y() - Window.centralWidget()->y(),
            Window.Toolbar->ToolBar1->height()};
}

void MagnifierBridge::PanTo(int32_t originX, int32_t originY) {
    Window.Document.View.OriginX = originX;
    Window.Document.View.OriginY = originY;
    Window.Redraw(rmNormal);
}
