/*
 * Pairs each command's menu item with an optional toolbar button and an enabling rule. The button
 * copies the item's enabled and checked state, and its triggers are passed on to the item, so
 * handlers connect to the item alone. AddItem must come before AddButton for the same command,
 * because the button reads the stored item.
 */
#include "app/CommandTable.h"

#include <QKeySequence>

void CommandTable::AddItem(Command id, QAction* item) {
    Entry(id).Item = item;
}

void CommandTable::AddButton(Command id, QAction* button) {
    QAction* item = Entry(id).Item;
    Entry(id).Button = button;
    const auto follow = [button, item] {
        button->setEnabled(item->isEnabled());
        if (item->isCheckable()) {
            button->setChecked(item->isChecked());
        }
    };
    follow();
    QObject::connect(item, &QAction::changed, button, follow);
    QObject::connect(button, &QAction::triggered, item, &QAction::trigger);
    // A shortcut is added to the button's tooltip and status tip; for example, tooltip Save with
    // Ctrl+S becomes Save (Ctrl+S).
    if (!item->shortcut().isEmpty()) {
        const QString hint = button->toolTip() + QStringLiteral(" (") +
                             item->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
        button->setToolTip(hint);
        button->setStatusTip(hint);
    }
}

void CommandTable::OnTriggered(Command id, QObject* receiver, std::function<void()> handler) {
    QObject::connect(Item(id), &QAction::triggered, receiver,
                     [handler = std::move(handler)] { handler(); });
}

void CommandTable::OnToggled(Command id, QObject* receiver, std::function<void(bool)> handler) {
    QObject::connect(Item(id), &QAction::triggered, receiver,
                     [handler = std::move(handler)](bool on) { handler(on); });
}

void CommandTable::EnableWhen(Command id, std::function<bool()> rule) {
    Entry(id).Rule = std::move(rule);
}

void CommandTable::UpdateEnabled() {
    for (const Slot& slot : Slots) {
        if (slot.Rule) {
            slot.Item->setEnabled(slot.Rule());
        }
    }
}
