/*
 * A panel that shows one z-layer of a variable's elements in an editable grid. It has a heading
 * strip, a layer spin box and a button that asks for the list. The constructor builds the controls
 * hidden, and resizeEvent places them by fixed offsets from the panel's edges. ShowArrayLayer
 * checks the variable and layer against the store and then fills the heading, the grid and the
 * spin box's range. A cell edit is parsed as an integer and passed to Edits with 1-based
 * coordinates. A refused edit puts the stored element back into the cell.
 */
#include "windows/ArrayView.h"

#include "interp/Integer.h"
#include "interp/UserValueEdits.h"
#include "interp/VariableStore.h"
#include "windows/LayerSpinBox.h"
#include "windows/LiveEditGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// No column is narrower, however short its values.
constexpr int LeastColumnWidth = 25;

} // namespace

ArrayView::ArrayView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    HeadingStrip = new QFrame(this);
    HeadingStrip->setFrameShape(QFrame::Panel);
    HeadingStrip->setFrameShadow(QFrame::Sunken);
    Label4 = new QLabel(QStringLiteral("Tablica"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);

    StringGrid2 = new LiveEditGrid(QStringLiteral("StringGrid2"), 14, this);
    // Columns start at the least width; FitColumn widens them to their values after each fill or
    // edit.
    StringGrid2->horizontalHeader()->setDefaultSectionSize(LeastColumnWidth);
    // Numbered from 1, so t[x,y] is read off column x, row y.
    StringGrid2->horizontalHeader()->show();
    StringGrid2->verticalHeader()->show();
    StringGrid2->SetEditing(true);
    StringGrid2->setAccessibleName(QStringLiteral("Elementy tablicy"));
    connect(StringGrid2, &LiveEditGrid::CellTextEdited, this, &ArrayView::StringGrid2SetEditText);

    Label6 = new QLabel(QStringLiteral("x,y z="), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->adjustSize();
    SpinEdit2 = new LayerSpinBox(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->resize(41, 22);
    Label6->setBuddy(SpinEdit2);
    SpinEdit2->setAccessibleName(QStringLiteral("Warstwa z"));
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &ArrayView::SpinEdit2Change);

    BitBtn1 = new QPushButton(QStringLiteral("Przełącz na listę"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->resize(89, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &ArrayView::ListRequested);
    // Hidden until Open finds a variable to show.
    hide();
}

void ArrayView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width();
    const int h = height();
    HeadingStrip->setGeometry(2, 2, w - 3, 17);
    Label4->setGeometry(6, 4, w - 11, 13);
    // The grid takes what the controls below it leave.
    StringGrid2->setGeometry(2, 21, w - 4, h - 60);
    Label6->move(8, h - 26);
    SpinEdit2->move(40, h - 29);
    BitBtn1->move(101, h - 31);
}

bool ArrayView::ShowArrayLayer(int32_t v, int32_t z) {
    // Both checks come before any control changes, so a refusal leaves the view as it was.
    if (!Store || v < 1 || v > Store->VarCount()) {
        return false;
    }
    const Dimensions size = Store->Size(v);
    if (z < 1 || z > size.D3) {
        return false;
    }
    Label4->setText(QStringLiteral("Zmienna: %1 %2,%3,%4")
                        .arg(QString::fromStdString(Store->VarName(v)))
                        .arg(size.D1)
                        .arg(size.D2)
                        .arg(size.D3));
    StringGrid2->setColumnCount(size.D1);
    StringGrid2->setRowCount(size.D2);
    SpinEdit2->SetLayerCount(size.D3);
    SpinEdit2->setToolTip(QStringLiteral("Rozmiar Z=%1").arg(size.D3));
    for (int32_t y = 1; y <= size.D2; ++y) {
        for (int32_t x = 1; x <= size.D1; ++x) {
            // The store is indexed from 1 and the grid from 0, so element (x, y) goes to row y -
            // 1, column x - 1.
            StringGrid2->SetCellText(y - 1, x - 1, QString::number(Store->Element(v, x, y, z)));
        }
    }
    for (int column = 0; column < size.D1; ++column) {
        StringGrid2->FitColumn(column, LeastColumnWidth);
    }
    return true;
}

bool ArrayView::Open(int32_t v) {
    {
        // Blocked so that resetting the layer does not run SpinEdit2Change against the previously
        // shown variable.
        const QSignalBlocker quiet(SpinEdit2);
        SpinEdit2->setValue(1);
    }
    if (!ShowArrayLayer(v, 1)) {
        return false;
    }
    // Shown changes only once the layer has been shown.
    Shown = v;
    show();
    raise();
    BitBtn1->setFocus();
    return true;
}

void ArrayView::Close() {
    hide();
    Shown = 0;
}

void ArrayView::RefreshArrayView() {
    // Nothing changes when no view is open or the variable or layer no longer exists.
    ShowArrayLayer(Shown, SpinEdit2->value());
}

void ArrayView::SpinEdit2Change(int layer) {
    if (!ShowArrayLayer(Shown, layer)) {
        // Going back to 1 emits valueChanged again when the value was other than 1, so layer 1 is
        // then shown through this same method.
        SpinEdit2->setValue(1);
    }
}

void ArrayView::StringGrid2SetEditText(int row, int column, const QString& text) {
    // An edit that leaves the text as last accepted does nothing.
    if (text == StringGrid2->LastEditText()) {
        return;
    }
    const int32_t x = column + 1;
    const int32_t y = row + 1;
    const int32_t z = SpinEdit2->value();
    // The grid is the shape of the variable shown; a store rebuilt under it takes nothing.
    if (!Store || Shown < 1 || Shown > Store->VarCount()) {
        return;
    }
    // The store may have shrunk under the grid; a cell outside the variable's current size is
    // ignored.
    if (const Dimensions size = Store->Size(Shown); x > size.D1 || y > size.D2 || z > size.D3) {
        return;
    }
    if (const auto value = ParseInteger(text.toStdString())) {
        // The value goes through Edits, not into the store; the store shows it only after the run
        // side applies it.
        Edits->SetValueByUser(Shown, x, y, z, *value);
        StringGrid2->SetLastEditText(text);
        emit ElementStored(Shown);
    } else {
        // Text that is not an integer is replaced with the element's stored value.
        StringGrid2->ShowRefused(row, column, QString::number(Store->Element(Shown, x, y, z)));
    }
    StringGrid2->FitColumn(column, LeastColumnWidth);
}
