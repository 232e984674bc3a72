/*
 * Builds the "Przykłady" menu from the built-in resources: a numbered submenu per example topic,
 * then a "Zadania" submenu laid out the same way for exercises. An example item loads its
 * flowchart and hands it to NewFrom, and an exercise item passes its resource name to
 * openExercise.
 */
#include "app/ExamplesMenu.h"

#include "app/DocumentCommands.h"
#include "app/Examples.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// A submenu a topic, numbered in teaching order; each item under its title opens its entry.
void AddTopics(QMenu& menu, const std::vector<Examples::Topic>& topics, const char* objectName,
               const std::function<QString(const QString&)>& title,
               const std::function<void(const QString&)>& open) {
    // Counts from 1 across topics, giving the mnemonic "&1" and object names such as
    // "PrzykladyTemat1".
    int number = 0;
    for (const Examples::Topic& topic : topics) {
        QMenu* submenu = menu.addMenu(QStringLiteral("&%1 %2").arg(++number).arg(topic.Title));
        submenu->setObjectName(QLatin1String(objectName) + QString::number(number));
        for (const QString& name : topic.Names) {
            QString shown = title(name);
            // A single '&' would mark a shortcut; doubled, "A & B" shows as written.
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* item = submenu->addAction(shown);
            item->setObjectName(QFileInfo(name).baseName());
            // The lambda holds its own copies of open and name, and menu as context ends the
            // connection together with the menu.
            QObject::connect(item, &QAction::triggered, &menu, [open, name] { open(name); });
        }
    }
}

} // namespace

ExamplesMenu::ExamplesMenu(QMenu& menu, DocumentCommands& commands,
                           std::function<void(const QString& name)> openExercise)
    : QObject(&menu) {
    AddTopics(menu, Examples::Topics(), "PrzykladyTemat", Examples::Title,
              [&commands](const QString& name) {
                  if (std::optional<Flowchart> example = Examples::Load(name)) {
                      commands.NewFrom(std::move(*example));
                  }
              });
    menu.addSeparator();
    QMenu* exercises = menu.addMenu(QStringLiteral("&Zadania"));
    exercises->setObjectName(QStringLiteral("PrzykladyZadania"));
    AddTopics(*exercises, Examples::ExerciseTopics(), "ZadaniaTemat", Examples::ExerciseTitle,
              openExercise);
}
