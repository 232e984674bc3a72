#include "interp/RunSession.h"

#include "core/Windows1250.h"
#include "interp/LineText.h"
#include "interp/RunEngineFactory.h"
#include "interp/RunSessionSteps.h"
#include "interp/RunStatusTexts.h"

RunSession::RunSession(const Flowchart& chart, const Options& options, RunHost& host,
                       AnalysisView& view, VariableStore& variables, RunRecorder& records,
                       BreakpointGate& gate, ErrorReporter& errors)
    : Chart(chart), Opts(options), Host(host), View(view), Variables(variables), Records(records),
      Gate(gate), Errors(errors) {
    // The step commands are only offered during a run, but the session never lacks an engine.
    NewEngine();
}

void RunSession::NewEngine() {
    Engine = MakeRunEngine(
        Opts.Engine, RunContext{{Chart, Variables, Position, Records.EngineHost(), Errors}, View});
}

void RunSession::StartRun() {
    Position.StopRequested = false;
    RunLoop(rnStart);
}

void RunSession::StartStepByStep() {
    Position.StopRequested = false;
    RunLoop(rnStartPaused);
}

void RunSession::Pause() {
    Position.PauseRequested = true;
}

void RunSession::Resume() {
    RunLoop(rnResume);
}

void RunSession::NextInstruction() {
    StepCommand(false);
}

void RunSession::NextBlock() {
    StepCommand(true);
}

// Without a run, a step command starts a step-by-step one.
void RunSession::StepCommand(bool wholeBlock) {
    if (!RunActive()) {
        StartStepByStep();
        return;
    }
    LookAtHighlighting();
    if (wholeBlock ? ExecuteBlockStep() : ExecuteStep()) {
        EndTestAfterStep();
    }
    ShowStepTaken();
}

// A step that moves into the next block runs no line there, so nothing else would draw it.
void RunSession::ShowStepTaken() {
    if (RunActive()) {
        Host.Redraw(rmRunStep);
        Host.SetStatusText(WaitingText);
    }
    ShowStepBackAvailable();
    TellInsight();
}

void RunSession::EndTestAfterStep() {
    if (AtEndBlock()) {
        Position.PauseRequested = true;
        StopRun();
    }
}

void RunSession::SetCommands(const RunCommands& commands) {
    CommandState = commands;
    Host.ApplyRunCommands(CommandState);
}

void RunSession::LookAtHighlighting() {
    Position.Highlighting = Host.HighlightOn();
}

void RunSession::StartRecording() {
    Records.StartRun(Chart, Position.CurrentBlock);
    Gate.ResetHits();
    // The label may still name a line of the last run.
    Position.LineNamed = true;
    LimitReached = false;
}

void RunSession::RunLoop(RunMode mode) {
    if (mode != rnResume) {
        NewEngine();
        Variables.RecordChangesInto(nullptr);
        View.SwitchToList();
        if (!Engine->Prepare()) {
            return;
        }
        View.ResetVariableList();
        StartRecording();
        if (Insight) {
            Insight->RunStarted();
        }
    }
    Position.PauseRequested = false;
    RunCommands running = CommandState;
    // Started with no run, the step commands wait for the first pause.
    if (!RunActive()) {
        running.NextInstruction = running.NextBlock = false;
    }
    running.Stop = true;
    running.Pause = true;
    running.Start = running.StartPaused = running.Resume = running.StepBack = false;
    SetCommands(running);
    Host.SetEditingEnabled(false);
    Host.SetStatusText(RunningText);
    TellInsight();
    if (mode == rnStartPaused) {
        Position.PauseRequested = true;
    }
    // The flowchart may have changed since the breakpoints were set.
    Gate.Edited();
    LookAtHighlighting();
    Slice.Restart();
    const FreeRunEnd end = Engine->RunFree(*this, mode);
    if (end == FreeRunEnd::Ended) {
        TellInsight();
        return;
    }
    Host.Redraw(rmRunStep);
    StepDelay();
    RunCommands ended = CommandState;
    ended.Start = ended.StartPaused = true;
    ended.Pause = false;
    if (!Position.StopRequested && !AtEndBlock()) {
        ended.Resume = ended.NextBlock = ended.NextInstruction = true;
        ended.StepBack = !Records.History().Empty();
        SetCommands(ended);
        // A breakpoint has said why the run waits.
        if (end == FreeRunEnd::Breakpoint) {
            View.RefreshVariableList();
        } else {
            Host.SetStatusText(WaitingText);
        }
        TellInsight();
        return;
    }
    SetCommands(ended);
    View.RefreshVariableList();
    Host.Redraw(rmNormal);
    View.SetInstructionText({});
    Position.LineNamed = false;
    Host.SetStatusText(RunDoneText(Opts.ShowCounts, Records.ExecutedLines()));
    SetCommands(RunCommands{});
    Host.SetEditingEnabled(true);
    TellInsight();
}

bool RunSession::ExecuteStep() {
    return TakeStep([this] { return Engine->ExecuteStep(); });
}

// Up to and through the move out of the block, then the first line after it. The move is seen
// by the line going back to 0, so a block that leads to itself ends the step too.
bool RunSession::ExecuteBlockStep() {
    do {
        if (!ExecuteStep()) {
            return false;
        }
    } while (Position.CurrentLine != 0);
    return ExecuteStep();
}

void RunSession::StopRun() {
    if (Position.PauseRequested) {
        SetCommands(RunCommands{});
        Host.SetEditingEnabled(true);
        Host.Redraw(rmNormal);
        // Only a free run's end says so; the others end quietly.
        Host.SetStatusText({});
    }
    Position.StopRequested = true;
    Position.PauseRequested = true;
}

void RunSession::EndWithError(std::string_view message) {
    Host.Redraw(rmRunError);
    Host.ShowRunError(message);
    Position.PauseRequested = true;
    StopRun();
}

bool RunSession::StopsAtBreakpoint() {
    const std::optional<std::string> why = Gate.StopsBefore(Position.CurrentBlock, Variables);
    if (why) {
        Host.SetStatusText(*why);
    }
    return why.has_value();
}

void RunSession::StepBack() {
    if (!CommandState.StepBack || Records.History().Empty()) {
        return;
    }
    UndoStep();
    AfterGoingBack();
}

void RunSession::BlockBack() {
    if (!CommandState.StepBack || Records.History().Empty()) {
        return;
    }
    bool leftBlock = false;
    while (!Records.History().Empty() && !(leftBlock && Position.CurrentLine == 0)) {
        leftBlock = leftBlock || EnteredBlock() != 0;
        UndoStep();
    }
    AfterGoingBack();
}

void RunSession::UndoStep() {
    const int32_t shown = View.ShownArray();
    const Dimensions shownSize = shown != 0 ? Variables.Size(shown) : Dimensions{};
    // Steps follow one another, so the run stands where the step being undone left it.
    const RunHistory::Place where = Records.UndoStep(EnteredBlock());
    if (shown != 0) {
        const Dimensions now = Variables.Size(shown);
        if (now.D1 != shownSize.D1 || now.D2 != shownSize.D2 || now.D3 != shownSize.D3) {
            View.SwitchToList();
        }
    }
    Position.CurrentBlock = where.Block;
    Position.CurrentLine = where.Line;
}

void RunSession::AfterGoingBack() {
    View.RefreshVariableList();
    if (View.ShownArray() != 0) {
        View.RefreshArrayView();
    }
    const int32_t line = Position.CurrentLine;
    View.SetInstructionText(line > 0 ? Windows1250::ToUtf8(StripLeadingSpaces(
                                           Records.Lines().At(Position.CurrentBlock, line).Text))
                                     : std::string());
    Position.LineNamed = line > 0;
    Host.Redraw(rmRunStep);
    const RunHistory& history = Records.History();
    Host.SetStatusText(
        SteppedBackText(Records.ExecutedLines(), history.Trimmed(), history.StepsKept()));
    ShowStepBackAvailable();
    TellInsight();
}

void RunSession::ShowStepBackAvailable() {
    const bool can = RunActive() && CommandState.NextInstruction && !Records.History().Empty();
    if (CommandState.StepBack != can) {
        RunCommands commands = CommandState;
        commands.StepBack = can;
        SetCommands(commands);
    }
}

void RunSession::ForgetCounts() {
    if (RunActive()) {
        return;
    }
    Records.ForgetCounts();
    TellInsight();
}

void RunSession::ForgetRun() {
    if (RunActive()) {
        return;
    }
    Variables.Clear();
    Records.Drop();
    Records.ForgetCounts();
    View.SwitchToList();
    View.ResetVariableList();
    View.SetInstructionText({});
    Position.LineNamed = false;
    TellInsight();
}

void RunSession::TellInsight() {
    if (Insight) {
        Insight->RunInsightChanged();
    }
}
