#pragma once

#include <QObject>

class CommandTable;

// Before the application object exists, the only time Qt takes a scale: makes the whole
// interface percent large, unless the environment sets a scale of its own, which stays.
void ApplyInterfaceScale(int percent);

// "Opcje" → "Rozmiar interfejsu": the remembered choice as radio items. A new choice is
// remembered with the other settings and takes effect at the next start, as a notice says.
class InterfaceScaleMenu : public QObject {
    Q_OBJECT
public:
    InterfaceScaleMenu(CommandTable& table, QObject& owner);

    int Chosen() const { return Percent; }
    void Show(int percent);

private:
    CommandTable& Table;
    int Percent = 100;
};
