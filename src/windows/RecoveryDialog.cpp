/*
 * Lists the left-behind copies as rows of a flat tree and lets the user act on the current one
 * through three buttons, each of which closes the dialog. A vector parallel to the rows holds each
 * copy's damage flag by row index. UpdateButtons reads it whenever the current row changes, to
 * enable or disable recovery and to move the default button.
 */
#include "windows/RecoveryDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

RecoveryDialog::RecoveryDialog(QWidget* parent, const std::vector<Copy>& copies)
    : QDialog(parent), Copies(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("RecoveryDialog"));
    setWindowTitle(QStringLiteral("Odzyskiwanie schematów"));
    auto* explanation = new QLabel(
        QStringLiteral("Program został ostatnio zamknięty, zanim zapisano te schematy. "
                       "Wybierz schemat, aby go odzyskać albo odrzucić; „Później” zostawia "
                       "kopie do następnego uruchomienia."),
        this);
    explanation->setWordWrap(true);
    Copies->setObjectName(QStringLiteral("RecoveryCopies"));
    Copies->setAccessibleName(QStringLiteral("Kopie schematów"));
    Copies->setRootIsDecorated(false);
    Copies->setHeaderLabels({QStringLiteral("Schemat"), QStringLiteral("Folder"),
                             QStringLiteral("Czas kopii"), QStringLiteral("Plik na dysku")});
    for (const Copy& copy : copies) {
        auto* row = new QTreeWidgetItem(Copies, {copy.Name, copy.Folder, copy.Taken, copy.Disk});
        if (copy.Damaged) {
            row->setToolTip(0, QStringLiteral("Kopia jest uszkodzona i została odłożona do "
                                              "folderu podanego obok."));
        }
        // Kept by row index, since rows are added in the order of copies and Selected returns that
        // index.
        Damaged.push_back(copy.Damaged);
    }
    Copies->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With no copies there is no item, nothing becomes current, and Selected gives -1.
    Copies->setCurrentItem(Copies->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(this);
    Recover = buttons->addButton(QStringLiteral("Odzyskaj"), QDialogButtonBox::AcceptRole);
    Discard = buttons->addButton(QStringLiteral("Odrzuć"), QDialogButtonBox::DestructiveRole);
    Later = buttons->addButton(QStringLiteral("Później"), QDialogButtonBox::RejectRole);
    Recover->setDefault(true);
    // Answer is set before the dialog closes, so Chosen is right once exec returns; Later rejects,
    // the other two accept.
    const auto choose = [this](Choice choice) {
        Answer = choice;
        choice == Choice::Later ? reject() : accept();
    };
    connect(Recover, &QPushButton::clicked, this, [choose] { choose(Choice::Recover); });
    connect(Discard, &QPushButton::clicked, this, [choose] { choose(Choice::Discard); });
    connect(Later, &QPushButton::clicked, this, [choose] { choose(Choice::Later); });
    connect(Copies, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addWidget(Copies, 1);
    layout->addWidget(buttons);
    resize(std::max(sizeHint().width(), 640), 300);
    // The first row became current before the signal was connected, so the buttons are set for it
    // here.
    UpdateButtons();
}

int RecoveryDialog::Selected() const {
    return Copies->indexOfTopLevelItem(Copies->currentItem());
}

// A damaged copy cannot come back; it can only be let go of, which leaves it where it was put.
void RecoveryDialog::UpdateButtons() {
    const int selected = Selected();
    const bool loads = selected >= 0 && !Damaged[static_cast<size_t>(selected)];
    Recover->setEnabled(loads);
    Discard->setEnabled(loads);
    // When Recover is disabled, Later becomes the default so that Enter still has a working
    // button.
    if (!loads) {
        Later->setDefault(true);
    } else {
        Recover->setDefault(true);
    }
}
