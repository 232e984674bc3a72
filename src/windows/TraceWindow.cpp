/*
 * Shows the trace table and the run's output log on two tabs, with a row-count notice and a CSV
 * save button below them. While the window is visible, a timer calls Refresh every 250 ms, which
 * syncs the model and appends only the output entries added since the last look. OutputShown
 * counts the entries already in the log. showEvent does a full Reset before it starts the timer,
 * and hideEvent stops it.
 */
#include "windows/TraceWindow.h"

#include "interp/RunController.h"
#include "render/qt/PictureFile.h"
#include "windows/MessageDialogs.h"
#include "windows/SaveFileDialog.h"
#include "windows/TraceTableModel.h"
#include "windows/Utf8Text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Often enough to look live, rarely enough to cost a free run nothing worth measuring.
constexpr int PollIntervalMs = 250;

} // namespace

TraceWindow::TraceWindow(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("TraceWindow"), QStringLiteral("Przebieg"), {560, 340},
                 {241, 200}) {

    Model = new TraceTableModel(this);
    // The view has no parent here; addTab below reparents it into the tab widget.
    TraceTable = new QTableView;
    TraceTable->setObjectName(QStringLiteral("TraceTable"));
    TraceTable->setAccessibleName(QStringLiteral("Wykonane instrukcje"));
    TraceTable->setModel(Model);
    TraceTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    TraceTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TraceTable->setWordWrap(false);
    TraceTable->verticalHeader()->hide();
    TraceTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    TraceTable->horizontalHeader()->setStretchLastSection(true);
    // Only the first four columns get fixed widths; the fifth stretches to the edge, as set above.
    for (const auto& [column, width] : {std::pair{0, 60}, {1, 45}, {2, 150}, {3, 150}}) {
        TraceTable->setColumnWidth(column, width);
    }

    Output = new QPlainTextEdit;
    Output->setObjectName(QStringLiteral("OutputLog"));
    Output->setAccessibleName(QStringLiteral("Wyjście programu"));
    Output->setReadOnly(true);
    Output->setLineWrapMode(QPlainTextEdit::NoWrap);

    Tabs = new QTabWidget;
    Tabs->addTab(TraceTable, QStringLiteral("Instrukcje"));
    Tabs->addTab(Output, QStringLiteral("Wyjście"));

    Notice = new QLabel;
    Notice->setObjectName(QStringLiteral("TraceNotice"));
    SaveButton = new QPushButton(QStringLiteral("Zapisz jako CSV..."));
    SaveButton->setObjectName(QStringLiteral("SaveTraceButton"));
    connect(SaveButton, &QPushButton::clicked, this, &TraceWindow::SaveAsCsv);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Notice, 1);
    bottom->addWidget(SaveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Tabs, 1);
    layout->addLayout(bottom);

    // The timer is only created here; showEvent starts it.
    Poll = new QTimer(this);
    Poll->setInterval(PollIntervalMs);
    connect(Poll, &QTimer::timeout, this, &TraceWindow::Refresh);
}

void TraceWindow::SetSource(const RunController* run) {
    // Reset also hands Run to the model again and rereads the output log from its first entry.
    Run = run;
    Model->SetSource(run);
    Reset();
}

void TraceWindow::Refresh() {
    // While hidden, nothing is read; showEvent's Reset catches up on everything at once.
    if (!isVisible()) {
        return;
    }
    Model->Sync();
    RefreshOutput(false);
    const size_t rows = Run ? Run->Traced().RowCount() : 0;
    QString notice = QStringLiteral("Wierszy: %1").arg(rows);
    // When the trace was cut off, the capacity message replaces the row count.
    if (Run && Run->Traced().Cut()) {
        notice = QStringLiteral("Przebieg obcięty do %1 pierwszych wierszy; dalszych "
                                "instrukcji nie zapisano.")
                     .arg(Run->Traced().Capacity());
    }
    Notice->setText(notice);
    // An empty trace gives nothing to save.
    SaveButton->setEnabled(rows > 0);
}

void TraceWindow::Reset() {
    // Handing the same source over again empties the model, so a trace that got shorter is shown
    // from scratch.
    Model->SetSource(Run);
    RefreshOutput(true);
    Refresh();
}

void TraceWindow::ShowOutput() {
    Tabs->setCurrentWidget(Output);
    // The run goes on under the user's keys.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    // The attribute only applies to this show, so a later show from elsewhere activates the window
    // as usual.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TraceWindow::RefreshOutput(bool again) {
    if (!Run) {
        Output->clear();
        OutputShown = 0;
        return;
    }
    const auto& entries = Run->Output().All();
    // A full redraw happens when asked for, or when the log has fewer entries than were appended;
    // with 5 shown and 2 now present, the log is cleared and both are appended.
    if (again || entries.size() < OutputShown) {
        Output->clear();
        OutputShown = 0;
    }
    for (; OutputShown < entries.size(); ++OutputShown) {
        // A table's rows come with CR LF between them; the log shows them as lines.
        QString text = FromUtf8(entries[OutputShown].Text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        Output->appendPlainText(text);
    }
}

void TraceWindow::showEvent(QShowEvent* event) {
    SideWindow::showEvent(event);
    Reset();
    // Reset runs before the timer starts, so the first tick finds everything current.
    Poll->start();
}

void TraceWindow::hideEvent(QHideEvent* event) {
    SideWindow::hideEvent(event);
    Poll->stop();
}

void TraceWindow::SaveAsCsv() {
    if (!Run) {
        return;
    }
    const QString name =
        AskSaveFileName(this, QStringLiteral("Zapisz przebieg"),
                        QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("csv"));
    // An empty name means the dialog was cancelled.
    if (name.isEmpty()) {
        return;
    }
    // The whole CSV is built in memory from every traced row, with the same row texts the table
    // shows, and then written in one call.
    std::string csv = TraceCsvHeader();
    const RunTrace& trace = Run->Traced();
    for (size_t row = 0; row < trace.RowCount(); ++row) {
        csv += TraceCsvLine(trace.Text(row, Run->Lines(), Run->Store()));
    }
    if (!SaveWholeFile(name, QByteArray::fromStdString(csv))) {
        // If the write fails, the notice shows the file name after a carriage return.
        MessageDialogs::ShowNotice(QStringLiteral("Błąd"),
                                   QStringLiteral("Nie można zapisać pliku:\r") + name);
    }
}
