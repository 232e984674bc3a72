#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/AnalysisView.h"
#include "interp/BreakpointGate.h"
#include "interp/ErrorReporter.h"
#include "interp/RunEngine.h"
#include "interp/RunHost.h"
#include "interp/RunInsightListener.h"
#include "interp/RunMode.h"
#include "interp/RunRecorder.h"
#include "interp/RunState.h"
#include "interp/TimeSlice.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <memory>
#include <string_view>

// Turns the run commands into steps: a free run, single steps by instruction or by block,
// pause, resume, stop and steps back, and keeps the commands' enabled states. It owns the run
// position and the engine that executes the lines; errors reach it through errors, which the
// engines are given.
class RunSession {
public:
    RunSession(const Flowchart& chart, const Options& options, RunHost& host, AnalysisView& view,
               VariableStore& variables, RunRecorder& records, BreakpointGate& gate,
               ErrorReporter& errors);

    void StartRun();
    void StartStepByStep();
    void Pause();
    void Resume();
    void NextInstruction();
    void NextBlock();
    void StopRun();
    void StepBack();
    void BlockBack();

    void RunLoop(RunMode mode);
    bool ExecuteStep();
    // What RunLoop repeats, with step the engine's own (RunSessionSteps.h).
    template <class Step> FreeRunEnd FreeSteps(Step step, RunMode mode);
    bool ExecuteBlockStep();
    // An error ends the run, shown on the block where it happened.
    void EndWithError(std::string_view message);

    const RunCommands& Commands() const { return CommandState; }
    bool RunActive() const { return CommandState.Stop; }
    RunState& State() { return Position; }
    const RunState& State() const { return Position; }

    void SetTimeSlice(TimeSlice::Clock::duration length) { Slice = TimeSlice(length); }
    void SetLineLimit(int64_t limit) { LineLimit = limit; }
    bool LineLimitReached() const { return LimitReached; }
    void SetInsightListener(RunInsightListener* listener) { Insight = listener; }

    // The flowchart changed, so the counts no longer describe it.
    void ForgetCounts();
    // Another flowchart took the place of the one the last run ran.
    void ForgetRun();

private:
    // A fresh engine for the run about to start.
    void NewEngine();
    void StartRecording();
    // "Następna instrukcja", or with wholeBlock "Następny blok".
    void StepCommand(bool wholeBlock);
    void SetCommands(const RunCommands& commands);
    void StepDelay() {
        if (Position.Highlighting) {
            Host.WaitStepDelay();
        }
    }
    void LookAtHighlighting();
    // One step of the engine's, counted, recorded and held to the line limit.
    template <class Step> [[gnu::always_inline]] bool TakeStep(Step step);
    void EndTestAfterStep();
    // After a step command: the run, if it goes on, shows where it waits.
    void ShowStepTaken();
    bool AtEndBlock() const {
        return Chart.IsBlock(Position.CurrentBlock) && Chart[Position.CurrentBlock].Kind == bkEnd;
    }
    // The block the last step moved into, 0 when it stayed in its block.
    int32_t EnteredBlock() const {
        // Only a move out of a block leaves the line count at 0.
        return Position.CurrentLine == 0 ? Position.CurrentBlock : 0;
    }
    // A free run stops before the block it stands at the start of, saying why.
    bool StopsAtBreakpoint();
    void UndoStep();
    void AfterGoingBack();
    void ShowStepBackAvailable();
    void TellInsight();

    const Flowchart& Chart;
    const Options& Opts;
    RunHost& Host;
    AnalysisView& View;
    VariableStore& Variables;
    RunRecorder& Records;
    BreakpointGate& Gate;
    ErrorReporter& Errors;
    RunState Position;
    std::unique_ptr<RunEngine> Engine;
    RunCommands CommandState;
    // Short enough that pausing answers at once, long enough that handing over costs nothing.
    TimeSlice Slice{std::chrono::milliseconds(10)};
    int64_t LineLimit = 0;
    bool LimitReached = false;
    RunInsightListener* Insight = nullptr;
};
