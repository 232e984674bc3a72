#pragma once

#include <QActionGroup>
#include <QMenu>

// Disables a whole menu the way users expect: greyed in the menu bar and with every shortcut
// inside it dead, while each item keeps its own enabled state for when the menu returns.
class MenuGate {
public:
    explicit MenuGate(QMenu* menu);
    void Add(QAction* action) { group_->addAction(action); }
    void Remove(QAction* action) { group_->removeAction(action); }
    void SetEnabled(bool enabled);

private:
    QMenu* menu_;
    QActionGroup* group_;
};
