#pragma once

#include <QObject>

class DocumentCommands;
struct DocumentList;
class FlowchartDocument;
class QTabBar;

// The open documents as tabs above the drawing, in the document list's order: the current one
// chosen, a star on it while it has something to save. A click switches, the close box closes,
// a drag reorders the list.
class DocumentTabs : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QTabBar& Bar;
        const DocumentList& Documents;
        const FlowchartDocument& Document;
        DocumentCommands& Commands;
    };
    explicit DocumentTabs(const Parts& parts);

    // The tabs follow the list and the modified state.
    void Show();

private:
    Parts Ui;
};
