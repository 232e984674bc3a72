#pragma once

#include <QAccessibleWidget>
#include <cstdint>
#include <map>

class WorkArea;

// The drawing as assistive technology sees it: a list whose items are the blocks, each named
// with its number, kind, text and exits, the focused one being the run's current block or the
// selected block.
class DrawingAccessible : public QAccessibleWidget {
public:
    explicit DrawingAccessible(WorkArea* area);
    ~DrawingAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    WorkArea& Area() const;

private:
    // Made when first asked for and kept, by block number, as assistive technology holds on to
    // them; those past the last block go.
    mutable std::map<int32_t, QAccessible::Id> Blocks;
};

// Makes the work area accessible as above; once per program.
void InstallDrawingAccessibility();
