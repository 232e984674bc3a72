/*
 * A table whose cell editors pass every keystroke to the grid at once, instead of writing the
 * value when editing ends. The delegate creates CellEditors, loads them through LoadEditor and
 * sends each textEdited to HandOver, which stores the text in the cell and emits CellTextEdited.
 * The HandingOver flag stops that cell change from reloading the editor over the user's typing.
 * Enter is caught both in the editor, where EnterInEditor closes it, and in the table itself.
 * ShowRefused lets the owner put back a held value while the editor keeps the refused text, shown
 * in the warning colour.
 */
#include "windows/LiveEditGrid.h"

#include "windows/WindowColours.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

// Remembers the text it was last loaded with, which tells an Enter after typing from a bare one.
class CellEditor final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // The palette changes only when the state flips; clearing the mark restores the parent
    // widget's text colour.
    void MarkRefused(bool refused) {
        if (refused != Refused) {
            Refused = refused;
            QPalette colours = palette();
            colours.setColor(QPalette::Text, refused
                                                 ? WindowColours::Warning(colours)
                                                 : parentWidget()->palette().color(QPalette::Text));
            setPalette(colours);
        }
    }

    QString Loaded;

private:
    bool Refused = false;
};

class LiveEditDelegate final : public QStyledItemDelegate {
public:
    explicit LiveEditDelegate(LiveEditGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new CellEditor(parent);
        editor->setFrame(false);
        // A persistent index follows the cell if rows move and becomes invalid if the cell is
        // removed, so a late edit cannot land in the wrong cell.
        const QPersistentModelIndex cell(index);
        QObject::connect(editor, &QLineEdit::textEdited, Grid,
                         [grid = Grid, editor, cell](const QString& text) {
                             if (cell.isValid()) {
                                 grid->HandOver(editor, cell.row(), cell.column(), text);
                             }
                         });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        Grid->LoadEditor(static_cast<CellEditor*>(editor), index);
    }

    // Every change was handed over while it was typed; closing the editor adds nothing.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    // Enter is taken before the base class sees it: it would post a commit and close of the
    // editor, which by then may already be closed (the array view took the focus), and Qt warns.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Only the grid's own editors are handled here; other filtered objects go to the base
            // class.
            auto* editor = dynamic_cast<CellEditor*>(object);
            if (editor && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                Grid->EnterInEditor(editor);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    LiveEditGrid* Grid;
};

LiveEditGrid::LiveEditGrid(const QString& objectName, int rowHeight, QWidget* parent)
    : QTableWidget(parent) {
    setObjectName(objectName);
    // The delegate is parented to the grid, which owns it.
    setItemDelegate(new LiveEditDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of one pixel lets FitColumn make columns narrower than the style's
    // usual minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    SetEditing(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Moves between the grid and widgets inside it leave LastText alone; only when the focus
        // leaves the grid altogether is LastText set to Sentinel().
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
    if (RowsArePairs) {
        // In paired rows both cells get "name: value" as their accessible text, so a row "a | 5"
        // reads "a: 5"; if the first cell is empty, both get an empty QString instead.
        const QString said = CellText(row, 0) + QStringLiteral(": ") + CellText(row, 1);
        for (int c = 0; c < 2; ++c) {
            if (QTableWidgetItem* cell = item(row, c)) {
                cell->setData(Qt::AccessibleTextRole,
                              CellText(row, 0).isEmpty() ? QString() : said);
            }
        }
    }
}

void LiveEditGrid::ShowRefused(int row, int column, const QString& held) {
    HandingOver = true; // the editor keeps the user's text
    SetCellText(row, column, held);
    HandingOver = false;
    // An editor open on the cell is marked as refused; its text is left as the user typed it.
    if (auto* editor = dynamic_cast<CellEditor*>(indexWidget(model()->index(row, column)))) {
        editor->MarkRefused(true);
    }
}

void LiveEditGrid::FitColumn(int column, int least) {
    // The style keeps this margin on either side of a cell's text; the grid line takes a pixel.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (const QTableWidgetItem* cell = item(row, column); cell && !cell->text().isEmpty()) {
            widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
        }
    }
    // The width is the widest text rounded up, plus a margin on each side and a pixel for the grid
    // line when it is shown. For example, 30.2 px of text with a margin of 3 gives 31 + 6 + 1 =
    // 38.
    int width = static_cast<int>(std::ceil(widest)) + 2 * margin + (showGrid() ? 1 : 0);
    if (!horizontalHeader()->isHidden()) {
        // A visible header may need more room than the text does.
        width = std::max(width, horizontalHeader()->sectionSizeHint(column));
    }
    setColumnWidth(column, std::max(width, least));
}

void LiveEditGrid::SetEditing(bool on) {
    // While editing is on, moving to a cell opens its editor at once, so the arrows and typing
    // edit directly.
    setEditTriggers(on ? QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    // Turning editing off also closes any editor open on the current cell.
    if (QWidget* editor = on ? nullptr : indexWidget(currentIndex())) {
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void LiveEditGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.isValid()) {
        // Emitted before the base class reacts, which with editing on opens the new cell's editor,
        // so listeners can prepare the cell first.
        emit CellAboutToBecomeCurrent(current.row(), current.column());
    }
    QTableWidget::currentChanged(current, previous);
}

void LiveEditGrid::keyPressEvent(QKeyEvent* event) {
    // Enter on the table itself is reported to the owner and goes no further.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit EnterPressed();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void LiveEditGrid::LoadEditor(CellEditor* editor, const QModelIndex& index) {
    if (HandingOver) {
        return; // the cell took the editor's own text, or keeps a value the text was refused for
    }
    const QString text = index.data().toString();
    LastText = text;
    editor->Loaded = text;
    editor->MarkRefused(false);
    // setText is skipped when the text is equal, so the cursor and undo history stay as they are.
    if (editor->text() != text) {
        editor->setText(text);
    }
}

void LiveEditGrid::HandOver(CellEditor* editor, int row, int column, const QString& text) {
    // The flag is up while the cell takes the text, so LoadEditor returns early instead of
    // reloading the editor.
    HandingOver = true;
    SetCellText(row, column, text);
    HandingOver = false;
    // A new keystroke clears any earlier refusal; the owner can mark it again from CellTextEdited
    // by calling ShowRefused.
    editor->MarkRefused(false);
    emit CellTextEdited(row, column, text);
}

void LiveEditGrid::EnterInEditor(CellEditor* editor) {
    // Every typed text is stored already; Enter after typing only ends the editing.
    const bool typed = editor->text() != editor->Loaded;
    // typed is worked out before the editor closes. If the editor was loaded with "5" and still
    // holds "5", Enter is passed on as EnterPressed; if it now holds "7", Enter only ends the
    // editing.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!typed) {
        emit EnterPressed();
    }
}

bool LiveEditGrid::Owns(const QWidget* widget) const {
    // isAncestorOf covers the cell editors and the viewport that sit inside the grid.
    return widget && (widget == this || isAncestorOf(widget));
}
