#pragma once

#include <QObject>
#include <functional>

class DocumentCommands;
struct DocumentList;
class FlowchartDocument;
struct MainMenu;
class QWidget;

// The names of the documents where the user sees them: the main window's caption, with a star
// while there is something to save, and the "Okna" menu's items, one per document.
class DocumentTitles : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget& Window;
        MainMenu& Menu;
        const DocumentList& Documents;
        const FlowchartDocument& Document;
        DocumentCommands& Commands;
        // The help shows its own caption meanwhile.
        std::function<bool()> HelpShown;
    };
    explicit DocumentTitles(const Parts& parts);

    void ShowCaption();
    void RebuildMenu();

private:
    Parts Ui;
};
