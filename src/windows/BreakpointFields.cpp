/*
 * Holds one block's breakpoint settings in a grid of three labelled fields: an on/off checkbox, a
 * condition line and a hit-count spin box. Show fills the fields from the model with Filling set,
 * so the change signals they fire during that time are dropped in Report. Every user change
 * reaches Report, which reads all three fields again and emits Edited with the whole state, not
 * only the field that changed.
 */
#include "windows/BreakpointFields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

BreakpointFields::BreakpointFields(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BreakpointFields"));
    On = new QCheckBox(QStringLiteral("Punkt przerwania (F5)"));
    On->setObjectName(QStringLiteral("BreakpointOn"));
    Condition = new QLineEdit;
    Condition->setObjectName(QStringLiteral("BreakpointCondition"));
    Condition->setPlaceholderText(QStringLiteral("zawsze, albo np. i = 5"));
    Condition->setToolTip(QStringLiteral("Zatrzymuj tylko wtedy, gdy warunek jest spełniony "
                                         "(zapisany jak w bloku warunkowym)"));
    HitCount = new QSpinBox;
    HitCount->setObjectName(QStringLiteral("BreakpointHitCount"));
    // Zero shows the special text "za każdym razem", so a count of 0 means stop on every hit.
    HitCount->setRange(0, 1000000000);
    HitCount->setSpecialValueText(QStringLiteral("za każdym razem"));
    HitCount->setPrefix(QStringLiteral("za "));
    HitCount->setSuffix(QStringLiteral(". razem"));
    HitCount->setToolTip(QStringLiteral("Zatrzymaj za n-tym razem"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setVerticalSpacing(2);
    grid->addWidget(On, 0, 0, 1, 2);
    // Each label names its field, for the keyboard and for screen readers.
    const auto addRow = [grid](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(1, QStringLiteral("Warunek:"), Condition);
    addRow(2, QStringLiteral("Zatrzymaj:"), HitCount);

    connect(On, &QCheckBox::toggled, this, &BreakpointFields::Report);
    connect(Condition, &QLineEdit::textEdited, this, &BreakpointFields::Report);
    connect(HitCount, &QSpinBox::valueChanged, this, &BreakpointFields::Report);
}

void BreakpointFields::Show(bool available, bool on, const QString& condition, int hitCount) {
    Filling = true;
    setEnabled(available);
    On->setChecked(on);
    // setText clears the undo history and moves the cursor to the end, so it is skipped when the
    // text is unchanged, as when Show runs while the user is typing.
    if (Condition->text() != condition) {
        Condition->setText(condition);
    }
    HitCount->setValue(hitCount);
    Filling = false;
}

// A condition or a count typed for a block without a breakpoint sets one.
void BreakpointFields::Report() {
    if (Filling) {
        return;
    }
    // Editing the condition or the count turns the breakpoint on, and only the checkbox itself can
    // turn it off. For example, typing "i = 5" with the box unticked gives on = true, while
    // unticking the box gives false because the sender is On.
    const bool on = On->isChecked() || sender() != On;
    if (on != On->isChecked()) {
        // The blocker stops setChecked from firing toggled, which would run Report again and emit
        // Edited twice.
        const QSignalBlocker quiet(On);
        On->setChecked(on);
    }
    emit Edited(on, Condition->text(), HitCount->value());
}
