/*
 * Builds a form dialog from a Question. Unless the question is for unlinking, it shows a target
 * spin box, with a live description of the chosen block when Describe is given; for a decision it
 * also shows two exit radio buttons. After running the dialog, the caller reads Target and
 * AltExit, which return 0 and false for fields the question left out.
 */
#include "windows/LinkDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>

LinkDialog::LinkDialog(QWidget* parent, const Question& question) : QDialog(parent) {
    setObjectName(QStringLiteral("LinkDialog"));
    setWindowTitle(question.Unlink ? QStringLiteral("Usuń połączenie")
                                   : QStringLiteral("Połącz blok"));
    auto* layout = new QFormLayout(this);
    if (!question.Unlink) {
        TargetBox = new QSpinBox(this);
        TargetBox->setObjectName(QStringLiteral("TargetBox"));
        // With no blocks the range is still 1 to 1, and the proposed number is clamped into the
        // range; for example, Proposed 0 with 5 blocks shows 1.
        TargetBox->setRange(1, std::max(question.BlockCount, 1));
        TargetBox->setValue(std::clamp(question.Proposed, 1, std::max(question.BlockCount, 1)));
        TargetBox->setAccessibleName(QStringLiteral("Numer bloku docelowego"));
        layout->addRow(QStringLiteral("Blok %1 prowadzi do bloku:").arg(question.Block), TargetBox);
        if (question.Describe) {
            TargetText = new QLabel(this);
            TargetText->setObjectName(QStringLiteral("TargetText"));
            TargetText->setWordWrap(true);
            const auto describe = [this, describe = question.Describe](int block) {
                TargetText->setText(describe(block));
                // The description also becomes the box's accessible description, so a screen
                // reader says where the link goes while the arrows walk the numbers.
                TargetBox->setAccessibleDescription(TargetText->text());
            };
            describe(TargetBox->value());
            connect(TargetBox, &QSpinBox::valueChanged, this, describe);
            layout->addRow(TargetText);
        }
    }
    if (question.Decision) {
        NextExit = new QRadioButton(question.NextMeaning, this);
        NextExit->setObjectName(QStringLiteral("NextExit"));
        AltExitButton = new QRadioButton(question.AltMeaning, this);
        AltExitButton->setObjectName(QStringLiteral("AltExit"));
        // The Next exit is selected by default, so AltExit stays false unless the user picks the
        // other exit.
        NextExit->setChecked(true);
        auto* exits = new QHBoxLayout;
        exits->addWidget(NextExit);
        exits->addWidget(AltExitButton);
        layout->addRow(QStringLiteral("Wyjście:"), exits);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    if (TargetBox) {
        // The number starts selected, so typing replaces it.
        TargetBox->selectAll();
        TargetBox->setFocus();
    }
}

int32_t LinkDialog::Target() const {
    return TargetBox ? TargetBox->value() : 0;
}

bool LinkDialog::AltExit() const {
    return AltExitButton && AltExitButton->isChecked();
}
