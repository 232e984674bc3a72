/*
 * Chooses the interface scale from a percentage and offers it in the menu. ApplyInterfaceScale
 * runs before the application exists and sets Qt's scale factor through the environment.
 * InterfaceScaleMenu makes the four scale commands exclusive radio items, keeps the chosen
 * percent, and only shows the new choice; it takes effect at the next start.
 */
#include "app/InterfaceScale.h"

#include "app/CommandTable.h"
#include "windows/MessageDialogs.h"

#include <QActionGroup>
#include <QByteArray>
#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Command, int>, 4> Items{{{Command::InterfaceScale100, 100},
                                                        {Command::InterfaceScale125, 125},
                                                        {Command::InterfaceScale150, 150},
                                                        {Command::InterfaceScale200, 200}}};

} // namespace

void ApplyInterfaceScale(int percent) {
    // 100 needs no factor, and a scale already set in the environment stays as the user set it.
    if (percent == 100 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    // The percent becomes a factor, e.g. 125 is written as 1.25.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

InterfaceScaleMenu::InterfaceScaleMenu(CommandTable& table, QObject& owner)
    : QObject(&owner), Table(table) {
    auto* group = new QActionGroup(this);
    for (const auto& [id, percent] : Items) {
        QAction* item = table.Item(id);
        item->setCheckable(true);
        group->addAction(item);
        // The percent is copied into the lambda so each item keeps its own value after the loop.
        table.OnTriggered(id, this, [this, percent = percent] {
            // Picking the item already chosen shows no notice.
            if (percent == Percent) {
                return;
            }
            Show(percent);
            MessageDialogs::ShowNotice(
                QStringLiteral("Rozmiar interfejsu"),
                QStringLiteral("Nowy rozmiar interfejsu obowiązuje od następnego uruchomienia "
                               "programu."));
        });
    }
    Show(Percent);
}

void InterfaceScaleMenu::Show(int percent) {
    Percent = percent;
    for (const auto& [id, itemPercent] : Items) {
        // Checks only the item whose percent matches; a percent not among the items leaves all of
        // them unchecked.
        Table.Item(id)->setChecked(itemPercent == percent);
    }
}
