#pragma once

#include <QObject>

class QAction;
class MainToolbar;
class WindowActions;
class WorkArea;
struct ViewState;

// The zoom list and the grid menu of the main window's toolbar.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(MainToolbar& toolbar, ViewState& view, const WorkArea& area,
                 const QWidget& toolbarPanel, WindowActions& window);

private:
    void ZoomChosen(int item);
    void GridChosen(const QAction* item);

    MainToolbar& Toolbar;
    ViewState& View;
    const WorkArea& Area;
    const QWidget& ToolbarPanel;
    WindowActions& Window;
};
