#pragma once

#include <QObject>

class DocumentCommands;
class QMenu;

// "Przykłady": a submenu a topic, each example under its title; a chosen one opens as a new
// flowchart, so that the example itself is never overwritten.
class ExamplesMenu : public QObject {
    Q_OBJECT
public:
    ExamplesMenu(QMenu& menu, DocumentCommands& commands);
};
