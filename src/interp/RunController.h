#pragma once

#include "core/Breakpoint.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/AnalysisView.h"
#include "interp/ErrorReporter.h"
#include "interp/OutputLog.h"
#include "interp/RunEngine.h"
#include "interp/RunHistory.h"
#include "interp/RunHost.h"
#include "interp/RunInsightListener.h"
#include "interp/RunIoRecorder.h"
#include "interp/RunLines.h"
#include "interp/RunState.h"
#include "interp/RunTrace.h"
#include "interp/StoreJournal.h"
#include "interp/TimeSlice.h"
#include "interp/UserValueEdits.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum RunMode { rnStart, rnResume, rnStartPaused };

// Turns the run commands into steps: a free run, single steps by instruction or by block,
// pause, resume, stop, and steps back. It owns the variables, the run position, the engine that
// executes the lines and what the run leaves behind: the history of its steps, each block's
// count, the trace of its lines and its output; everything the user sees goes through the host
// and the analysis view.
class RunController final : public ErrorReporter, public UserValueEdits {
public:
    RunController(const Flowchart& chart, const Options& options, RunHost& host,
                  AnalysisView& view);

    // The commands of the "Uruchom" menu and of the analysis window's buttons.
    void StartRun();        // "Uruchom algorytm"
    void StartStepByStep(); // "Uruchom algorytm krok po kroku"
    void Pause();           // "Wstrzymaj"
    void Resume();          // "Wznów wykonywanie"
    void NextInstruction(); // "Następna instrukcja"
    void NextBlock();       // "Następny blok"
    void StopRun();         // "Zakończ wykonywanie algorytmu"
    void StepBack();        // "Krok wstecz": the last step undone
    void BlockBack();       // "Blok wstecz": back to the start of the block before this one

    void RunLoop(RunMode mode);
    bool ExecuteStep();
    bool ExecuteBlockStep();
    void ReportRunError(std::string_view message) override;
    void SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) override;

    const RunCommands& Commands() const { return CommandState; }
    // Editing, the file menu and closing the program are refused while this holds.
    bool RunActive() const { return CommandState.Stop; }

    // For the analysis window, which shows the variables (a user edits them through
    // SetValueByUser), and the renderer.
    const VariableStore& Store() const { return Variables; }
    RunState& State() { return Position; }
    const RunState& State() const { return Position; }

    // The open document's breakpoints (null: none); read at each block a free run reaches.
    void SetBreakpoints(const Breakpoints* breakpoints);
    // The set given to SetBreakpoints changed.
    void BreakpointsEdited();
    // How much memory the steps kept for going back may take; 0 keeps none.
    void SetHistoryBudget(size_t bytes);
    // How long a free run goes between two hand-overs of the window's messages.
    void SetTimeSlice(TimeSlice::Clock::duration length) { Slice = TimeSlice(length); }
    // Runs end before executing more than limit lines; 0 for no limit.
    void SetLineLimit(int64_t limit) { LineLimit = limit; }
    bool LineLimitReached() const { return LimitReached; }
    // Rows go to sink as they happen instead of being kept; tracing costs nothing while off.
    void SetTraceSink(TraceSink* sink) { Trace.SetSink(sink); }
    void SetTraceOn(bool on) { TraceOn = on; }
    void SetInsightListener(RunInsightListener* listener) {
        Insight = listener;
        Recorder.SetInsightListener(listener);
    }

    // What the last run left behind, kept until the next run starts.
    const RunTrace& Traced() const { return Trace; }
    const RunLines& Lines() const { return Split; }
    const OutputLog& Output() const { return Log; }
    // How often each block was reached (index = block number; empty without a run).
    const std::vector<int64_t>& BlockCounts() const { return Counts; }
    int64_t ExecutedLines() const { return Executed; }
    // The flowchart changed, so the counts no longer describe it.
    void ForgetCounts();
    // Another flowchart took the place of the one the last run ran: its variables, the line
    // it stopped at and everything it recorded go.
    void ForgetRun();
    // How many steps a paused run can still go back.
    size_t StepsBack() const { return History.StepsKept(); }
    size_t HistoryBytes() const { return History.BytesUsed(); }

private:
    // A fresh engine for the run about to start.
    void NewEngine();
    void StartRecording();
    // The history, trace, output and line count of the last run.
    void DropRecords();
    // The store's changes go to the history (and from there to the trace) when either is kept.
    void RecordChanges();
    void SetCommands(const RunCommands& commands);
    void StepDelay();
    void LookAtHighlighting();
    void EndTestAfterStep();
    // After a step command: the run, if it goes on, shows where it waits.
    void ShowStepTaken();
    bool AtEndBlock() const;
    // The block the last step moved into, 0 when it stayed in its block.
    int32_t EnteredBlock() const;
    // What a step just did, into the counts, the trace and the history.
    void RecordStep(int32_t block, int32_t line, bool instruction);
    // A free run stops before the block it stands at the start of (the run is at a block's
    // start).
    bool StopsAtBreakpoint();
    bool HasBreakpoint(int32_t block) const {
        return static_cast<size_t>(block) < BreakpointAt.size() &&
               BreakpointAt[static_cast<size_t>(block)].has_value();
    }
    // The condition's value, or the message of its error.
    std::optional<bool> BreakpointCondition(std::string_view condition, std::string& error);
    void UndoStep();
    void AfterGoingBack();
    void ShowStepBackAvailable();
    void TellInsight();

    const Flowchart& Chart;
    RunHost& Host;
    AnalysisView& View;
    const Options& Opts;
    OutputLog Log;
    RunIoRecorder Recorder;
    VariableStore Variables;
    RunState Position;
    std::unique_ptr<RunEngine> Engine;
    RunCommands CommandState;
    // Short enough that pausing answers at once, long enough that handing over costs nothing.
    TimeSlice Slice{std::chrono::milliseconds(10)};

    RunLines Split;
    RunHistory History;
    bool KeepingHistory = true;
    RunTrace Trace;
    bool TraceOn = true;
    std::vector<int64_t> Counts;
    int64_t Executed = 0;
    int64_t StepNumber = 0;
    int64_t LastInstructionStep = 0;
    std::map<int64_t, std::string> Replays; // by step: what a `read` gone back over received
    const Breakpoints* BreakAt = nullptr;
    // A copy by block, so that a block costs the run one look, and the set can change while
    // the run waits for the user.
    std::vector<std::optional<Breakpoint>> BreakpointAt;
    std::vector<int64_t> Hits; // by block
    int64_t LineLimit = 0;
    bool LimitReached = false;
    std::string* CapturedError = nullptr;
    RunInsightListener* Insight = nullptr;
};
