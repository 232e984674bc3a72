#pragma once

#include <QObject>
#include <cstdint>

class QAction;
struct MainToolbar;
class WindowActions;
class WorkArea;
struct ViewState;

// The zoom list and the grid menu of the main window's toolbar, and the wheel over the work
// area: scrolling, and zooming about the pointer with Ctrl.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(MainToolbar& toolbar, ViewState& view, const WorkArea& area,
                 const QWidget& toolbarPanel, WindowActions& window);

private:
    void ZoomChosen(int item);
    void GridChosen(const QAction* item);
    void Scroll(int32_t dx, int32_t dy);
    void ZoomAt(int32_t x, int32_t y, int32_t angle);
    // The list shows the scale: its own item, or one more item while no item matches.
    void ShowScale();
    void DropOtherScale(int item);
    // Panning goes on during a run, which keeps its highlighted block.
    void RedrawMoved();

    MainToolbar& Toolbar;
    ViewState& View;
    const WorkArea& Area;
    const QWidget& ToolbarPanel;
    WindowActions& Window;
    int ListedScales; // the list's own items; one more is the scale no item matches
    // What the wheel scrolled short of a whole drawing unit, kept for the next turn.
    double PendingX = 0;
    double PendingY = 0;
};
