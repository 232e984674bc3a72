#pragma once

#include <QObject>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

class CommandTable;
class UserOptions;
class WindowActions;
class Workspace;
struct DocumentList;
struct Options;
struct Picture;

// The flowchart leaving the program: printed on one page (seen first in a preview, if wished),
// put on the clipboard or saved as a picture file, each from a recording of the whole drawing
// at its top-left corner.
class OutputCommands : public QObject {
    Q_OBJECT
public:
    OutputCommands(CommandTable& table, Workspace& work, const DocumentList& documents,
                   const UserOptions& options, WindowActions& window);

    void Ustawieniadrukarki1Click();
    void Drukuj1Click();
    void Podgladwydruku1Click();
    void Eksportuj1Click();
    void Eksportujdopliku1Click();

    // Prints the last export recording on one page of printer, centred or shrunk to fit; says
    // which in the status bar, or shows the notice when the printer fails.
    bool PrintPicture(QPrinter& printer);
    // The same for a recording kept aside, as the preview keeps one.
    bool PrintPicture(const Picture& picture, QPrinter& printer);

    // The printer the setup and print dialogs choose, kept between them; made when first
    // needed, as finding the printers takes a visible part of the start-up.
    QPrinter& ThePrinter();

private:
    // Records the whole drawing shifted to (0, 0), helper nodes shown or not.
    const Picture& RecordExport(bool showNodes);

    Workspace& Work;
    const DocumentList& Documents;
    const UserOptions& Chosen;
    WindowActions& Window;
    std::unique_ptr<QPrinter> Printer;
};
