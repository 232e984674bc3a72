/*
 * Presents the trace of a run as a Qt table model whose row count is held in Shown, not read from
 * the trace on each call, so the view only learns of new rows when Sync announces them. Each
 * cell's text is built only when the view asks for it, from Run->Traced().Text with the run's
 * lines and store. SetSource drops every row, then Sync announces what the trace already holds.
 */
#include "windows/TraceTableModel.h"

#include "interp/RunController.h"
#include "windows/Utf8Text.h"

namespace {

enum Column { cStep, cBlock, cLine, cChanges, cIo, ColumnCount };

} // namespace

void TraceTableModel::SetSource(const RunController* run) {
    // Shown goes to 0 inside the reset, so the following Sync brings in the new run's rows as one
    // insertion.
    beginResetModel();
    Run = run;
    Shown = 0;
    endResetModel();
    Sync();
}

void TraceTableModel::Sync() {
    const int rows = Run ? static_cast<int>(Run->Traced().RowCount()) : 0;
    if (rows == Shown) {
        return;
    }
    // A shrink cannot be announced as an insertion; Shown 500 and a new trace of 10 rows gives a
    // reset to 10.
    if (rows < Shown) {
        beginResetModel();
        Shown = rows;
        endResetModel();
        return;
    }
    // Shown 100 and 130 traced rows announces rows 100 through 129.
    beginInsertRows({}, Shown, rows - 1);
    Shown = rows;
    endInsertRows();
}

int TraceTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Shown;
}

int TraceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TraceTableModel::data(const QModelIndex& index, int role) const {
    // Both bounds are checked, since the trace may hold fewer rows than Shown until the next Sync.
    if (!Run || role != Qt::DisplayRole || index.row() >= Shown ||
        static_cast<size_t>(index.row()) >= Run->Traced().RowCount()) {
        return {};
    }
    // Nothing is cached: every request builds the row's whole text again.
    const TraceRowText row =
        Run->Traced().Text(static_cast<size_t>(index.row()), Run->Lines(), Run->Store());
    switch (index.column()) {
    case cStep:
        return QVariant::fromValue<qlonglong>(row.Number);
    case cBlock:
        return row.Block;
    case cLine:
        return FromUtf8(row.Line);
    case cChanges:
        return FromUtf8(row.Changes);
    case cIo:
        return FromUtf8(row.Io);
    default:
        return {};
    }
}

QVariant TraceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return {};
    }
    static const char* const Captions[] = {"Krok", "Blok", "Instrukcja", "Zmiany",
                                           "Wejście/wyjście"};
    // A section outside the five captions gets an empty QVariant.
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(Captions[section])
                                                 : QVariant();
}
