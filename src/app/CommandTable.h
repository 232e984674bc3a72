#pragma once

#include "app/Command.h"

#include <QAction>
#include <array>
#include <functional>

// The main window's commands by id: the action of each, its toolbar button, its handlers and
// the rule that says when it is offered.
class CommandTable {
public:
    // The menu item, or the toolbar button of a command found only on the toolbar.
    void AddItem(Command id, QAction* item);
    // The button is the item in another place: one state, one command. Its hint names the key.
    void AddButton(Command id, QAction* button);

    QAction* Item(Command id) const { return Entry(id).Item; }
    // Null when the command has no button of its own.
    QAction* Button(Command id) const { return Entry(id).Button; }

    void OnTriggered(Command id, QObject* receiver, std::function<void()> handler);
    // For checkable commands: the state the user switched to.
    void OnToggled(Command id, QObject* receiver, std::function<void(bool)> handler);

    // The command is offered exactly while the rule holds, as UpdateEnabled finds it.
    void EnableWhen(Command id, std::function<bool()> rule);
    void UpdateEnabled();

private:
    struct Slot {
        QAction* Item = nullptr;
        QAction* Button = nullptr;
        std::function<bool()> Rule;
    };
    const Slot& Entry(Command id) const { return Slots[static_cast<std::size_t>(id)]; }
    Slot& Entry(Command id) { return Slots[static_cast<std::size_t>(id)]; }

    std::array<Slot, CommandCount> Slots;
};
