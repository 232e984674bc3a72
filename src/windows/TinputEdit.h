#pragma once

#include "interp/RunHost.h"

#include <QDialog>
#include <string_view>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The dialog of read and write during a run. It keeps the size the user gave it between calls.
class TinputEdit : public QDialog {
    Q_OBJECT
public:
    explicit TinputEdit(QWidget* mainWindow);

    // Show: name + "=" and the text, read-only. Ask: name + "=?" and an empty text; every text the
    // user continues with goes to entry, and a refused one is shown as a notice and asked again.
    // Texts are UTF-8.
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString ShownPart(std::string_view text);
    // Modal, centred on the main window; true when the user continued with "Dalej".
    bool Continued();
    void LayOut();

    QLabel* Label1;
    QFrame* Shape1;
    QPlainTextEdit* memo1;
    QLabel* KeysHint;
    QFrame* Panel1;
    QWidget* Panel2;
    QPushButton* Button2;
    QPushButton* Button1;
};
