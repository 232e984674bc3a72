#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QRadioButton;
class QSpinBox;

// Asks, for the keyboard's links, which block the selected one links to and, for a decision,
// through which of its two exits; unlinking asks for the exit alone.
class LinkDialog : public QDialog {
    Q_OBJECT
public:
    struct Question {
        int32_t Block = 0;      // the selected block's number
        int32_t BlockCount = 0; // the numbers to choose from: 1 to BlockCount
        int32_t Proposed = 0;   // the number shown first
        bool Unlink = false;    // no number to choose
        bool Decision = false;  // an exit to choose
        QString NextMeaning;    // "Tak" or "Nie": what each exit of the decision means
        QString AltMeaning;
        // What a block is, so that walking the numbers with the arrows says where the link goes.
        std::function<QString(int32_t block)> Describe;
    };
    LinkDialog(QWidget* parent, const Question& question);

    int32_t Target() const;
    // The decision's other exit (its SHIFT link) was chosen.
    bool AltExit() const;

    QSpinBox* TargetBox = nullptr;
    QLabel* TargetText = nullptr; // the chosen block, described
    QRadioButton* NextExit = nullptr;
    QRadioButton* AltExitButton = nullptr;
};
