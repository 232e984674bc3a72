#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Odzyskiwanie schematów": the copies of flowcharts that a window of the program left unsaved
// when it ended without closing; one chosen copy is recovered or discarded, or all wait for the
// next start.
class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    struct Copy {
        QString Name;   // the file's name, or the unnamed document's title
        QString Folder; // where the file is; for a damaged copy, where the copy was put aside
        QString Taken;  // when the copy was written
        QString Disk;   // what became of the file since
        bool Damaged = false;
    };
    enum class Choice { Recover, Discard, Later };

    RecoveryDialog(QWidget* parent, const std::vector<Copy>& copies);

    Choice Chosen() const { return Answer; }
    // The copy the choice is about.
    int Selected() const;

    QTreeWidget* List() const { return Copies; }
    QPushButton* RecoverButton() const { return Recover; }
    QPushButton* DiscardButton() const { return Discard; }
    QPushButton* LaterButton() const { return Later; }

private:
    void UpdateButtons();

    QTreeWidget* Copies;
    QPushButton* Recover;
    QPushButton* Discard;
    QPushButton* Later;
    std::vector<bool> Damaged;
    Choice Answer = Choice::Later;
};
