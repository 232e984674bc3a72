#include "windows/LiveEditGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

class LiveEditDelegate final : public QStyledItemDelegate {
public:
    explicit LiveEditDelegate(LiveEditGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const QPersistentModelIndex cell(index);
        QObject::connect(editor, &QLineEdit::textEdited, Grid,
                         [grid = Grid, cell](const QString& text) {
                             if (cell.isValid()) {
                                 grid->HandOver(cell.row(), cell.column(), text);
                             }
                         });
        QObject::connect(editor, &QLineEdit::returnPressed, Grid, &LiveEditGrid::EnterPressed);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        Grid->LoadEditor(static_cast<QLineEdit*>(editor), index);
    }

    // Every change was handed over while it was typed; closing the editor adds nothing.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    LiveEditGrid* Grid;
};

LiveEditGrid::LiveEditGrid(const QString& objectName, int rowHeight, QWidget* parent)
    : QTableWidget(parent) {
    setObjectName(objectName);
    setItemDelegate(new LiveEditDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setTabKeyNavigation(false);
    SetEditing(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (Owns(old) && !Owns(now)) {
            LastText = Sentinel();
        }
    });
}

QString LiveEditGrid::CellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void LiveEditGrid::SetCellText(int row, int column, const QString& text) {
    if (QTableWidgetItem* cell = item(row, column)) {
        cell->setText(text);
    } else if (!text.isEmpty()) {
        setItem(row, column, new QTableWidgetItem(text));
    }
}

void LiveEditGrid::SetEditing(bool on) {
    setEditTriggers(on ? QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    if (QWidget* editor = on ? nullptr : indexWidget(currentIndex())) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void LiveEditGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.isValid()) {
        emit CellAboutToBecomeCurrent(current.row(), current.column());
    }
    QTableWidget::currentChanged(current, previous);
}

void LiveEditGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit EnterPressed();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void LiveEditGrid::LoadEditor(QLineEdit* editor, const QModelIndex& index) {
    if (HandingOver) {
        return; // the cell took the editor's own text
    }
    const QString text = index.data().toString();
    LastText = text;
    if (editor->text() != text) {
        editor->setText(text);
    }
}

void LiveEditGrid::HandOver(int row, int column, const QString& text) {
    HandingOver = true;
    SetCellText(row, column, text);
    HandingOver = false;
    emit CellTextEdited(row, column, text);
}

bool LiveEditGrid::Owns(const QWidget* widget) const {
    return widget && (widget == this || isAncestorOf(widget));
}
