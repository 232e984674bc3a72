#pragma once

#include <QObject>

class QAction;
class Tmain;

// The zoom list and the grid menu of the main window's toolbar.
class ViewCommands : public QObject {
    Q_OBJECT
public:
    explicit ViewCommands(Tmain& window);

private:
    void ZoomChosen(int item);
    void GridChosen(const QAction* item);

    Tmain& Window;
};
