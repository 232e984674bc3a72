#pragma once

#include "core/Flowchart.h"
#include "render/Geometry.h"

#include <QObject>
#include <optional>

class EditorBridge;
class CommandTable;
class WindowActions;
class WorkArea;
class Workspace;

// Undo, redo and the clipboard in the main window: the "Edycja" items and toolbar buttons, the
// undo items named after the step they take back, and blocks carried on the clipboard between
// documents and between copies of the program.
class EditCommands : public QObject {
    Q_OBJECT
public:
    // The blocks as the clipboard carries them: the records as an algorithm file stores them.
    static constexpr const char* BlocksMimeType = "application/x-trelindo-blocks";

    struct Parts {
        EditorBridge& Editing;
        Workspace& Work;
        CommandTable& Table;
        WorkArea& Area;
        WindowActions& Window;
    };
    explicit EditCommands(const Parts& parts);

private:
    void ShowHistory();
    // Ctrl+J and Ctrl+Shift+J: the selected block's exit linked to a block chosen by its
    // number, or cleared.
    void LinkByNumber(bool unlink);
    void Copy();
    void Cut();
    void Paste();
    void Duplicate();
    void PutOnClipboard(const Flowchart& blocks);
    std::optional<Flowchart> BlocksOnClipboard() const;
    // Where the pointer is over the work area, in drawing units on the grid.
    std::optional<Point> PointerInDrawing() const;

    Parts Ui;
};
