#include "app/ExamplesMenu.h"

#include "app/DocumentCommands.h"
#include "app/Examples.h"

#include <QFileInfo>
#include <QMenu>

ExamplesMenu::ExamplesMenu(QMenu& menu, DocumentCommands& commands) : QObject(&menu) {
    int number = 0;
    for (const Examples::Topic& topic : Examples::Topics()) {
        QMenu* submenu = menu.addMenu(QStringLiteral("&%1 %2").arg(++number).arg(topic.Title));
        submenu->setObjectName(QStringLiteral("PrzykladyTemat%1").arg(number));
        for (const QString& name : topic.Names) {
            QString shown = Examples::Title(name);
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* item = submenu->addAction(shown);
            item->setObjectName(QFileInfo(name).completeBaseName());
            connect(item, &QAction::triggered, this, [&commands, name] {
                if (std::optional<Flowchart> example = Examples::Load(name)) {
                    commands.NewFrom(std::move(*example));
                }
            });
        }
    }
}
