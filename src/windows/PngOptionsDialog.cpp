/*
 * Builds a fixed-size form with a scale choice, a transparency box, and OK and Cancel buttons;
 * Chosen reads both controls back as PngOptions.
 */
#include "windows/PngOptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <algorithm>

namespace {

// Twice and three times the screen's size are for slides and for printing sharp.
constexpr int ScalesPercent[] = {100, 200, 300};

} // namespace

PngOptionsDialog::PngOptionsDialog(QWidget* parent)
    : QDialog(parent), ScaleBox(new QComboBox(this)),
      TransparentBox(new QCheckBox(QStringLiteral("Przezroczyste tło"), this)) {
    setObjectName(QStringLiteral("png"));
    setWindowTitle(QStringLiteral("Eksport do PNG"));
    ScaleBox->setObjectName(QStringLiteral("ScaleBox"));
    for (const int percent : ScalesPercent) {
        // The label shows the percent and the item's data holds it as a number, so Chosen gets 200
        // from "200 %" without parsing text.
        ScaleBox->addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
    TransparentBox->setObjectName(QStringLiteral("TransparentBox"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Skala:"), ScaleBox);
    layout->addRow(TransparentBox);
    layout->addRow(buttons);
    // Wide enough for the whole caption in the frame.
    setFixedSize(std::max(sizeHint().width(), 280), sizeHint().height());
}

PngOptions PngOptionsDialog::Chosen() const {
    // Read straight from the controls, so it gives what they show whether or not the dialog was
    // accepted; the first item, 100, is current until changed.
    return {ScaleBox->currentData().toInt(), TransparentBox->isChecked()};
}
