#pragma once

#include <QObject>

class BlockSizer;
class CommandTable;
class EditorBridge;
class WindowActions;
class Workspace;

// "Uporządkuj schemat" and "Wstaw z tekstu..." in "Edycja": the flowchart, or the marked group,
// laid out anew, and a flowchart typed as indented text put in; each one step of the history.
class LayoutCommands : public QObject {
    Q_OBJECT
public:
    struct Parts {
        EditorBridge& Editing;
        Workspace& Work;
        CommandTable& Table;
        const BlockSizer& Sizer;
        WindowActions& Window;
    };
    explicit LayoutCommands(const Parts& parts);

private:
    void Tidy();
    void InsertFromText();

    Parts Ui;
};
