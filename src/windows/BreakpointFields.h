#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// The selected block's breakpoint in the block properties window: on or off, the condition
// under which it stops and which time it stops.
class BreakpointFields : public QWidget {
    Q_OBJECT
public:
    explicit BreakpointFields(QWidget* parent);

    // Shows a block's breakpoint without reporting it as an edit; available is false when no
    // single block is selected.
    void Show(bool available, bool on, const QString& condition, int hitCount);

    QCheckBox* OnBox() const { return On; }
    QLineEdit* ConditionField() const { return Condition; }

signals:
    void Edited(bool on, const QString& condition, int hitCount);

private:
    void Report();

    QCheckBox* On;
    QLineEdit* Condition;
    QSpinBox* HitCount;
    bool Filling = false;
};
