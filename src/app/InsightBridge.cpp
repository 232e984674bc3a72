/*
 * Keeps the breakpoints of every open document and ties them to the runner, the properties window
 * and the renderer. Current picks the set of the document in hand. Each edit, whether from F5, the
 * context menu or the breakpoint fields, changes that set and then tells the runner and redraws.
 * Document and flowchart changes prune the stored sets. As the runner's insight listener, it also
 * resets the trace window and decides whether run output opens it.
 */
#include "app/InsightBridge.h"

#include "app/CommandTable.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "core/DocumentList.h"
#include "core/Windows1250.h"
#include "windows/BreakpointFields.h"
#include "windows/TraceWindow.h"
#include "windows/Ttools.h"

#include <QAction>
#include <QMenu>

InsightBridge::InsightBridge(const Parts& parts) : QObject(&parts.Window.Widget()), Ui(parts) {
    CommandTable& commands = Ui.Table;
    RunController& runner = Ui.Runner;
    // The lambdas capture the runner by reference; Parts holds references, so the runner is the
    // window's own, not a copy.
    commands.OnTriggered(Command::StepBack, this, [&runner] { runner.StepBack(); });
    commands.OnTriggered(Command::BlockBack, this, [&runner] { runner.BlockBack(); });
    commands.OnTriggered(Command::ToggleBreakpoint, this,
                         [this] { ToggleBreakpoint(Ui.Work.Editor.SelectedBlock); });
    connect(&Ui.Tools, &Ttools::BlockShown, this, &InsightBridge::ShowSelectedBreakpoint);
    connect(Ui.Tools.Breakpoint(), &BreakpointFields::Edited, this, &InsightBridge::StoreFieldEdit);

    FlowchartDocument& blocks = Ui.Work.Document;
    blocks.OnRenumbered(
        [this](int32_t block, int32_t by) { DocumentBreakpoints::Renumber(Current(), block, by); });
    runner.SetInsightListener(this);
    // Syncs once at construction, so the runner has a breakpoint set before any run.
    DocumentsChanged();
}

void InsightBridge::ChartChanged() {
    // The counts describe the flowchart the last run ran, not this one.
    Ui.Runner.ForgetCounts();
    // Drops breakpoints whose block number is beyond the new block count.
    DocumentBreakpoints::Trim(Current(), Ui.Work.Chart().Count());
}

RunMarks InsightBridge::Marks() const {
    RunMarks marks;
    // Find is used rather than Of, so drawing never adds an entry; with no document there are no
    // stops.
    marks.Stops = Ui.Documents.IsOpen() ? Book.Find(Ui.Documents.CurrentName()) : nullptr;
    marks.Counts = &Ui.Runner.BlockCounts();
    return marks;
}

Breakpoints& InsightBridge::Current() {
    if (!Ui.Documents.IsOpen()) {
        // With no document open, edits go to this scratch set, which is emptied on every call, so
        // they never last.
        NoDocument.clear();
        return NoDocument;
    }
    return Book.Of(Ui.Documents.CurrentName());
}

void InsightBridge::DocumentsChanged() {
    // Forgets breakpoints of documents no longer in the list, then points the runner at the
    // current document's set.
    Book.KeepOnly(Ui.Documents.DocumentFiles);
    Ui.Runner.SetBreakpoints(&Current());
    ShowSelectedBreakpoint();
}

void InsightBridge::ToggleBreakpoint(int32_t block) {
    if (!Ui.Work.Chart().IsBlock(block)) {
        Ui.Window.SetStatusText(QStringLiteral("Zaznacz blok, aby ustawić punkt przerwania."));
        return;
    }
    Breakpoints& set = Current();
    // Erasing reports how many entries went; zero means there was none, so a default breakpoint
    // with no condition is added.
    if (set.erase(block) == 0) {
        set[block] = {};
    }
    BreakpointsChanged();
}

void InsightBridge::ShowSelectedBreakpoint() {
    const int32_t block = Ui.Work.Editor.SelectedBlock;
    const bool available = Ui.Work.Chart().IsBlock(block);
    const Breakpoints& set = Current();
    const auto found = available ? set.find(block) : set.end();
    if (found == set.end()) {
        // With no breakpoint the fields show empty, and they are enabled only when the selection
        // is a real block.
        Ui.Tools.Breakpoint()->Show(available, false, {}, 0);
        return;
    }
    Ui.Tools.Breakpoint()->Show(
        true, true, QString::fromStdString(Windows1250::ToUtf8(found->second.Condition)),
        found->second.HitCount);
}

void InsightBridge::StoreFieldEdit(bool on, const QString& condition, int hitCount) {
    const int32_t block = Ui.Work.Editor.SelectedBlock;
    if (!Ui.Work.Chart().IsBlock(block)) {
        return;
    }
    Breakpoints& set = Current();
    if (on) {
        set[block] = {Windows1250::FromUtf8(condition.toStdString()), hitCount};
    } else {
        set.erase(block);
    }
    Ui.Runner.BreakpointsEdited();
    // During a run the redraw keeps the run-step marks.
    Ui.Window.Redraw(Ui.Runner.RunActive() ? rmRunStep : rmNormal);
}

void InsightBridge::BreakpointsChanged() {
    Ui.Runner.BreakpointsEdited();
    ShowSelectedBreakpoint();
    Ui.Window.Redraw(Ui.Runner.RunActive() ? rmRunStep : rmNormal);
}

void InsightBridge::ShowBlockMenu(int32_t block, const QPoint& globalPosition) {
    QMenu menu(&Ui.Window.Widget());
    QAction* toggle = menu.addAction(QStringLiteral("Punkt przerwania"));
    toggle->setShortcut(QKeySequence(Qt::Key_F5));
    toggle->setCheckable(true);
    toggle->setChecked(Current().contains(block));
    QAction* properties = menu.addAction(QStringLiteral("Warunek punktu przerwania..."));
    // Conditions cannot be edited while a run is going on, but the breakpoint itself can still be
    // toggled.
    properties->setEnabled(!Ui.Runner.RunActive());
    QAction* chosen = menu.exec(globalPosition);
    if (chosen == toggle) {
        ToggleBreakpoint(block);
    } else if (chosen == properties) {
        // Editing a condition needs a breakpoint, so one is made first when the block has none.
        if (!Current().contains(block)) {
            ToggleBreakpoint(block);
        }
        QAction* toolsWindow = Ui.Table.Item(Command::ToolsWindow);
        // Unchecking first makes trigger() toggle the checkable action to checked, so the tools
        // window ends up shown whatever its state was.
        toolsWindow->setChecked(false);
        toolsWindow->trigger();
        Ui.Tools.Breakpoint()->setFocus();
    }
}

void InsightBridge::RunInsightChanged() {
    if (TraceWindow* trace = Ui.Trace.IfMade()) {
        trace->Reset();
    }
    if (!Ui.Runner.RunActive()) {
        Ui.Window.Redraw(rmNormal);
    }
}

void InsightBridge::RunStarted() {
    // Each run starts with the user's earlier closing forgotten.
    TraceClosedInRun = false;
}

// Written without stopping, the output shows nowhere else; a user who closed the window during
// this run has said they do not want it.
void InsightBridge::FirstOutputLogged() {
    if (!TraceClosedInRun) {
        Ui.Trace.Get().ShowOutput();
    }
}

void InsightBridge::TraceVisibilityChanged(bool visible) {
    if (!visible && Ui.Runner.RunActive()) {
        // Only a close during a run counts; closing between runs does not stop the next run's
        // output from opening the window.
        TraceClosedInRun = true;
    }
}
