#pragma once

#include "windows/SideWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;
class RunController;
class TraceTableModel;

// "Przebieg": every executed line of the last run as a table, and everything it wrote. While
// shown it picks up what the run added a few times a second rather than at every step.
class TraceWindow : public SideWindow {
    Q_OBJECT
public:
    explicit TraceWindow(QWidget* mainWindow);

    void SetSource(const RunController* run);
    // What the run added since the last look (cheap when nothing changed).
    void Refresh();
    // Everything again: a new run, or a run that went back.
    void Reset();
    // Shown on the "Wyjście" tab, the keyboard left where it was.
    void ShowOutput();

    // For tests.
    QTableView* Table() const { return TraceTable; }
    QPlainTextEdit* OutputText() const { return Output; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RefreshOutput(bool again);
    void SaveAsCsv();

    const RunController* Run = nullptr;
    TraceTableModel* Model;
    QTabWidget* Tabs;
    QTableView* TraceTable;
    QPlainTextEdit* Output;
    QLabel* Notice;
    QPushButton* SaveButton;
    QTimer* Poll;
    size_t OutputShown = 0;
};
