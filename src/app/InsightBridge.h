#pragma once

#include "app/OnDemand.h"
#include "core/DocumentBreakpoints.h"
#include "interp/RunController.h"
#include "render/Renderer.h"

#include <QObject>

struct DocumentList;
class CommandTable;
class QPoint;
class TraceWindow;
class Ttools;
class UserOptions;
class WindowActions;
class Workspace;

// What the user sees of a run beyond the present moment: breakpoints (F5, the block's context
// menu, the properties window), going back (Shift+F7, Shift+F8), the counts on the blocks and
// the "Przebieg" window.
class InsightBridge : public QObject, public RunInsightListener {
    Q_OBJECT
public:
    struct Parts {
        Workspace& Work;
        const DocumentList& Documents;
        RunController& Runner;
        CommandTable& Table;
        Ttools& Tools;
        OnDemand<TraceWindow>& Trace;
        WindowActions& Window;
    };
    explicit InsightBridge(const Parts& parts);

    // For the renderer.
    RunMarks Marks() const;
    // The flowchart changed: its counts are gone, and the breakpoints of blocks gone with them.
    void ChartChanged();
    // The document list changed: the current document's breakpoints are the run's.
    void DocumentsChanged();
    // The breakpoint, properties and nothing else for a block the user right-clicked.
    void ShowBlockMenu(int32_t block, const QPoint& globalPosition);
    void ToggleBreakpoint(int32_t block);

    void RunInsightChanged() override;
    void RunStarted() override;
    void FirstOutputLogged() override;
    // Follows "Przebieg" being shown and closed.
    void TraceVisibilityChanged(bool visible);

private:
    Breakpoints& Current();
    void ShowSelectedBreakpoint();
    void StoreFieldEdit(bool on, const QString& condition, int hitCount);
    void BreakpointsChanged();

    Parts Ui;
    DocumentBreakpoints Book;
    Breakpoints NoDocument;
    bool TraceClosedInRun = false; // by the user, during the run going on
};
