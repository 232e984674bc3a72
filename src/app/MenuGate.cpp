/*
 * Gathers every non-separator action of a menu into a non-exclusive group, so a single call greys
 * the menu's title and disables all its items together.
 */
#include "app/MenuGate.h"

MenuGate::MenuGate(QMenu* menu) : menu_(menu), group_(new QActionGroup(menu)) {
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            group_->addAction(action);
        }
    }
}

void MenuGate::SetEnabled(bool enabled) {
    menu_->menuAction()->setEnabled(enabled);
    group_->setEnabled(enabled);
}
