/*
 * Exposes the work area to Qt's accessibility framework as a list whose children are the
 * flowchart's blocks. A factory installed once turns each WorkArea into a DrawingAccessible. That
 * object lends out one BlockAccessible per block number: it registers the item with QAccessible
 * when first asked for it and keeps the id in Blocks until the number passes the chart's end or
 * the drawing's interface is destroyed. Block items hold no data of their own: every answer reads
 * the chart, focus, selection and rectangles through the work area's DrawingReader, so a held item
 * for a removed block reports itself invalid.
 */
#include "app/DrawingAccessible.h"

#include "app/WorkArea.h"
#include "editor/BlockDescription.h"
#include "windows/Utf8Text.h"

namespace {

// One block of the drawing; it has no object of its own, so it asks the drawing for everything.
class BlockAccessible : public QAccessibleInterface {
public:
    BlockAccessible(const DrawingAccessible& drawing, int32_t block)
        : Drawing(drawing), Number(block) {}

    // Valid only while the drawing is valid, a chart reader is set and the number still names a
    // block. The other answers check this first, so an item kept for a block since removed answers
    // empty.
    bool isValid() const override {
        return Drawing.isValid() && Drawing.Area().Reader().Chart &&
               Drawing.Area().Reader().Chart().IsBlock(Number);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Drawing.window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&Drawing.Area());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) {
            return {};
        }
        return FromUtf8(DescribeBlock(Drawing.Area().Reader().Chart(), Number));
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The block's rectangle in work-area pixels is moved to screen coordinates by its top-left
    // corner; its size stays as it is.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const WorkArea& area = Drawing.Area();
        const QRect local = area.Reader().BlockRect(Number);
        return QRect(area.mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Focused needs both the keyboard on the work area and this block being the reader's focused
    // block; a block whose rectangle is empty is marked invisible.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const DrawingReader& reader = Drawing.Area().Reader();
        state.focusable = true;
        state.selectable = true;
        state.selected = reader.SelectedBlock() == Number;
        state.focused = Drawing.Area().hasFocus() && reader.FocusedBlock() == Number;
        state.invisible = rect().isEmpty();
        return state;
    }
    int32_t Block() const { return Number; }

private:
    const DrawingAccessible& Drawing;
    int32_t Number;
};

// Qt offers objects to the factory by class name. Only a WorkArea gets a drawing interface;
// nullptr lets Qt use its own interface for everything else.
QAccessibleInterface* DrawingFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("WorkArea")) {
        if (auto* area = qobject_cast<WorkArea*>(object)) {
            return new DrawingAccessible(area);
        }
    }
    return nullptr;
}

} // namespace

DrawingAccessible::DrawingAccessible(WorkArea* area) : QAccessibleWidget(area, QAccessible::List) {}

// Block items were registered with QAccessible, so each is deleted through it by its id.
DrawingAccessible::~DrawingAccessible() {
    for (const auto& [block, id] : Blocks) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

WorkArea& DrawingAccessible::Area() const {
    return *static_cast<WorkArea*>(widget());
}

QString DrawingAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name) {
        return QStringLiteral("Schemat blokowy");
    }
    if (kind == QAccessible::Description) {
        return QStringLiteral("Bloki schematu; Tab przechodzi do następnego bloku.");
    }
    return QAccessibleWidget::text(kind);
}

int DrawingAccessible::childCount() const {
    const DrawingReader& reader = Area().Reader();
    // No chart reader means no children, which also keeps childAt's loop from running.
    return reader.Chart ? reader.Chart().Count() : 0;
}

QAccessibleInterface* DrawingAccessible::child(int index) const {
    // Children are indexed from 0 and blocks numbered from 1, so index 2 is block 3. Kept entries
    // above the count are dropped first: with the chart down from 5 blocks to 3, the items for
    // blocks 4 and 5 are unregistered.
    const int32_t block = index + 1;
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Blocks gone since are let go.
    for (auto gone = Blocks.upper_bound(childCount()); gone != Blocks.end();) {
        QAccessible::deleteAccessibleInterface(gone->second);
        gone = Blocks.erase(gone);
    }
    // try_emplace inserts a placeholder id only for a number not yet kept. The interface is then
    // registered once and its id stored, so later calls return the same object.
    auto [at, made] = Blocks.try_emplace(block, 0);
    if (made) {
        at->second = QAccessible::registerAccessibleInterface(new BlockAccessible(*this, block));
    }
    return QAccessible::accessibleInterface(at->second);
}

int DrawingAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* block = dynamic_cast<const BlockAccessible*>(child);
    // The inverse of child: a valid block item's number minus one, and -1 for anything that is not
    // a valid block item.
    return block && block->isValid() ? block->Block() - 1 : -1;
}

QAccessibleInterface* DrawingAccessible::focusChild() const {
    // Focused block 0 means none, and so does a missing chart reader.
    const int32_t block = Area().Reader().Chart ? Area().Reader().FocusedBlock() : 0;
    return block > 0 ? child(block - 1) : nullptr;
}

QAccessibleInterface* DrawingAccessible::childAt(int x, int y) const {
    // Qt passes screen coordinates, but the test is made in work-area pixels. Blocks are tried
    // from the last number down, so where rectangles overlap the highest-numbered block is
    // returned.
    const QPoint local = Area().mapFromGlobal(QPoint(x, y));
    for (int index = childCount() - 1; index >= 0; --index) {
        if (Area().Reader().BlockRect(index + 1).contains(local)) {
            return child(index);
        }
    }
    return nullptr;
}

void InstallDrawingAccessibility() {
    // The static's initializer runs only once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(DrawingFactory);
        return true;
    }();
    (void)installed;
}
