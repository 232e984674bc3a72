#pragma once

#include <QFrame>

class QPushButton;
class QTextBrowser;

// The built-in help document, shown in the main window in place of the drawing.
class HelpPanel : public QFrame {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget* parent);

    // Loads the document anew; false when the program carries none.
    bool LoadDocument();
    QTextBrowser* Document() const { return RxRichEdit1; }

signals:
    void CloseRequested();
    void PrintRequested();

private:
    QTextBrowser* RxRichEdit1;
    QPushButton* BitBtn1; // "Zamknij"
    QPushButton* BitBtn2; // "Drukuj"
};
