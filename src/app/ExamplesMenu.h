#pragma once

#include <QObject>
#include <functional>

class DocumentCommands;
class QMenu;

// "Przykłady": a submenu a topic, each example under its title; a chosen one opens as a new
// flowchart, so that the example itself is never overwritten. Below them "Zadania", the
// exercises by topic, each opened by openExercise with its resource name.
class ExamplesMenu : public QObject {
    Q_OBJECT
public:
    ExamplesMenu(QMenu& menu, DocumentCommands& commands,
                 std::function<void(const QString& name)> openExercise);
};
