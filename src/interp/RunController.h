#pragma once

#include "core/Breakpoint.h"
#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/AnalysisView.h"
#include "interp/BreakpointGate.h"
#include "interp/ErrorReporter.h"
#include "interp/OutputLog.h"
#include "interp/RunHost.h"
#include "interp/RunInsightListener.h"
#include "interp/RunLines.h"
#include "interp/RunRecorder.h"
#include "interp/RunSession.h"
#include "interp/RunState.h"
#include "interp/RunTrace.h"
#include "interp/TimeSlice.h"
#include "interp/UserValueEdits.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A run of one flowchart as the windows see it: the variables, the session that turns the run
// commands into steps, what the run records and where it stops. Everything the user sees goes
// through the host and the analysis view.
class RunController final : public ErrorReporter, public UserValueEdits {
public:
    RunController(const Flowchart& chart, const Options& options, RunHost& host,
                  AnalysisView& view);

    // The commands of the "Uruchom" menu and of the analysis window's buttons.
    void StartRun() { Session.StartRun(); }               // "Uruchom algorytm"
    void StartStepByStep() { Session.StartStepByStep(); } // "Uruchom algorytm krok po kroku"
    void Pause() { Session.Pause(); }                     // "Wstrzymaj"
    void Resume() { Session.Resume(); }                   // "Wznów wykonywanie"
    void NextInstruction() { Session.NextInstruction(); } // "Następna instrukcja"
    void NextBlock() { Session.NextBlock(); }             // "Następny blok"
    void StopRun() { Session.StopRun(); }                 // "Zakończ wykonywanie algorytmu"
    // "Krok wstecz": the last step undone.
    void StepBack() { Session.StepBack(); }
    // "Blok wstecz": back to the start of the block before this one.
    void BlockBack() { Session.BlockBack(); }

    void RunLoop(RunMode mode) { Session.RunLoop(mode); }
    bool ExecuteStep() { return Session.ExecuteStep(); }
    bool ExecuteBlockStep() { return Session.ExecuteBlockStep(); }
    void ReportRunError(std::string_view message) override { Session.EndWithError(message); }
    void SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) override;

    const RunCommands& Commands() const { return Session.Commands(); }
    // Editing, the file menu and closing the program are refused while this holds.
    bool RunActive() const { return Session.RunActive(); }

    // For the analysis window, which shows the variables (a user edits them through
    // SetValueByUser), and the renderer.
    const VariableStore& Store() const { return Variables; }
    RunState& State() { return Session.State(); }
    const RunState& State() const { return Session.State(); }

    // The open document's breakpoints (null: none); read at each block a free run reaches.
    void SetBreakpoints(const Breakpoints* breakpoints) { Gate.SetBreakpoints(breakpoints); }
    // The set given to SetBreakpoints changed.
    void BreakpointsEdited() { Gate.Edited(); }
    // How much memory the steps kept for going back may take; 0 keeps none.
    void SetHistoryBudget(size_t bytes) { Records.SetHistoryBudget(bytes); }
    // How long a free run goes between two hand-overs of the window's messages.
    void SetTimeSlice(TimeSlice::Clock::duration length) { Session.SetTimeSlice(length); }
    // Runs end before executing more than limit lines; 0 for no limit.
    void SetLineLimit(int64_t limit) { Session.SetLineLimit(limit); }
    bool LineLimitReached() const { return Session.LineLimitReached(); }
    // Rows go to sink as they happen instead of being kept; tracing costs nothing while off.
    void SetTraceSink(TraceSink* sink) { Records.SetTraceSink(sink); }
    void SetTraceOn(bool on) { Records.SetTraceOn(on); }
    void SetInsightListener(RunInsightListener* listener) {
        Session.SetInsightListener(listener);
        Records.SetInsightListener(listener);
    }

    // What the last run left behind, kept until the next run starts.
    const RunTrace& Traced() const { return Records.Traced(); }
    const RunLines& Lines() const { return Records.Lines(); }
    const OutputLog& Output() const { return Records.Output(); }
    // How often each block was reached (index = block number; empty without a run).
    const std::vector<int64_t>& BlockCounts() const { return Records.BlockCounts(); }
    int64_t ExecutedLines() const { return Records.ExecutedLines(); }
    // The flowchart changed, so the counts no longer describe it.
    void ForgetCounts() { Session.ForgetCounts(); }
    // Another flowchart took the place of the one the last run ran: its variables, the line
    // it stopped at and everything it recorded go.
    void ForgetRun() { Session.ForgetRun(); }
    // How many steps a paused run can still go back.
    size_t StepsBack() const { return Records.History().StepsKept(); }
    size_t HistoryBytes() const { return Records.History().BytesUsed(); }

private:
    // The store reports through the gate, which passes its errors on to this controller.
    BreakpointGate Gate;
    VariableStore Variables;
    RunRecorder Records;
    RunSession Session;
};
