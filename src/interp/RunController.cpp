#include "interp/RunController.h"

#include "interp/RunEngineFactory.h"

RunController::RunController(const Flowchart& chart, const Options& options, RunHost& host,
                             AnalysisView& view)
    : Chart(chart), Host(host), View(view), Opts(options), Variables(options, view, *this) {
    // The step commands are only offered during a run, but the controller never lacks an engine.
    NewEngine();
}

void RunController::NewEngine() {
    Engine = MakeRunEngine(Opts.Engine, RunContext{Chart, Variables, Position, Host, View, *this});
}

void RunController::StartRun() {
    Position.StopRequested = false;
    RunLoop(rnStart);
}

void RunController::StartStepByStep() {
    Position.StopRequested = false;
    RunLoop(rnStartPaused);
}

void RunController::Pause() {
    Position.PauseRequested = true;
}

void RunController::Resume() {
    RunLoop(rnResume);
}

void RunController::NextInstruction() {
    if (ExecuteStep()) {
        EndTestAfterStep();
    }
}

void RunController::NextBlock() {
    if (ExecuteBlockStep()) {
        EndTestAfterStep();
    }
}

void RunController::EndTestAfterStep() {
    if (AtEndBlock()) {
        Position.PauseRequested = true;
        StopRun();
    }
}

bool RunController::AtEndBlock() const {
    return Chart.IsBlock(Position.CurrentBlock) && Chart[Position.CurrentBlock].Kind == bkEnd;
}

void RunController::SetCommands(const RunCommands& commands) {
    CommandState = commands;
    Host.ApplyRunCommands(CommandState);
}

void RunController::StepDelay() {
    if (!Host.HighlightOn()) {
        return;
    }
    Host.WaitStepDelay();
}

void RunController::RunLoop(RunMode mode) {
    if (mode != rnResume) {
        NewEngine();
        if (!Engine->Prepare()) {
            return;
        }
    }
    Position.PauseRequested = false;
    RunCommands running = CommandState;
    running.Stop = true;
    running.Pause = true;
    running.Start = running.StartPaused = running.Resume = false;
    SetCommands(running);
    Host.SetEditingEnabled(false);
    if (mode == rnStartPaused) {
        Position.PauseRequested = true;
    }
    do {
        if (!ExecuteStep()) {
            return;
        }
        Host.PumpMessages();
        StepDelay();
    } while (!AtEndBlock() && !Position.PauseRequested);
    Host.Redraw(rmRunStep);
    StepDelay();
    RunCommands ended = CommandState;
    ended.Start = ended.StartPaused = true;
    ended.Pause = false;
    if (!Position.StopRequested && !AtEndBlock()) {
        ended.Resume = ended.NextBlock = ended.NextInstruction = true;
        SetCommands(ended);
        return;
    }
    SetCommands(ended);
    View.RefreshVariableList();
    Host.Redraw(rmNormal);
    View.SetInstructionText({});
    Host.SetStatusText("Algorytm został wykonany.");
    ended.NextBlock = ended.NextInstruction = ended.Stop = false;
    SetCommands(ended);
    Host.SetEditingEnabled(true);
}

bool RunController::ExecuteStep() {
    switch (Engine->ExecuteStep()) {
    case RunEngine::StepResult::Done:
        return true;
    case RunEngine::StepResult::Ended:
        Position.PauseRequested = true;
        StopRun();
        return false;
    case RunEngine::StepResult::Failed:
        break;
    }
    return false;
}

// Up to and through the move out of the block, then the first line after it. The move is seen
// by the line going back to 0, so a block that leads to itself ends the step too.
bool RunController::ExecuteBlockStep() {
    do {
        if (!ExecuteStep()) {
            return false;
        }
    } while (Position.CurrentLine != 0);
    return ExecuteStep();
}

void RunController::StopRun() {
    if (Position.PauseRequested) {
        SetCommands(RunCommands{});
        Host.SetEditingEnabled(true);
        Host.Redraw(rmNormal);
    }
    Position.StopRequested = true;
    Position.PauseRequested = true;
}

void RunController::ReportRunError(std::string_view message) {
    Host.Redraw(rmRunError);
    Host.ShowRunError(message);
    Position.PauseRequested = true;
    StopRun();
}

void RunController::SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
    Variables.SetElementDirect(index, x, y, z, value);
}
