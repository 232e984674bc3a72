#pragma once

#include <QTableWidget>

// A text grid whose cell editor hands over every change of its text as it is typed, so a value
// is stored while the user types it. With editing on, the editor opens at once on the cell that
// becomes current.
class LiveEditGrid : public QTableWidget {
    Q_OBJECT
public:
    // What LastEditText holds after the grid lost the focus: a text no cell holds, so the next
    // text handed over is never taken as unchanged.
    static QString Sentinel() { return QStringLiteral("?\?\?!!!?\?\?!!!###"); }

    LiveEditGrid(const QString& objectName, int rowHeight, QWidget* parent);

    QString CellText(int row, int column) const;
    // An editor open on the cell shows the new text as well.
    void SetCellText(int row, int column, const QString& text);
    // For a typed text that was refused: the cell shows the value held instead, while an editor
    // open on it keeps the user's text, in red, to be mended.
    void ShowRefused(int row, int column, const QString& held);
    // The column takes the width of its widest text (and of its header label while headers are
    // shown), but no less than least.
    void FitColumn(int column, int least);

    // Off closes an open editor and lets none open.
    void SetEditing(bool on);
    // Rows are a name and its value: a screen reader says either cell as "name: value".
    void ReadRowsAsPairs() { RowsArePairs = true; }

    // The cell's text when its editor opened or was last refreshed from it, or Sentinel().
    const QString& LastEditText() const { return LastText; }
    void SetLastEditText(const QString& text) { LastText = text; }

signals:
    // Before the cell becomes the current one; the receiver may switch editing on or off.
    void CellAboutToBecomeCurrent(int row, int column);
    // The user changed the editor's text; the cell already holds it.
    void CellTextEdited(int row, int column, const QString& text);
    // Enter or Return in the grid, or in an editor whose text was not changed since it was loaded
    // (Enter after a change only closes the editor).
    void EnterPressed();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class LiveEditDelegate;
    // The editor shows the cell's text; LastEditText remembers it.
    void LoadEditor(class CellEditor* editor, const QModelIndex& index);
    void HandOver(CellEditor* editor, int row, int column, const QString& text);
    void EnterInEditor(CellEditor* editor);
    bool Owns(const QWidget* widget) const;

    QString LastText = Sentinel();
    bool HandingOver = false;
    bool RowsArePairs = false;
};
