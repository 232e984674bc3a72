#pragma once

#include <QAbstractTableModel>

class RunController;

// The trace of the last run as a table: the rows are worded only when the view shows them, and
// Sync adds the rows the run added since, so that a long run costs the window little.
class TraceTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TraceTableModel(QObject* parent) : QAbstractTableModel(parent) {}

    void SetSource(const RunController* run);
    // Rows added since the last call are inserted; fewer rows than shown (a new run, a step
    // back) show the whole table again.
    void Sync();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const RunController* Run = nullptr;
    int Shown = 0;
};
