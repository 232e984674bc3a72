#include "interp/RunController.h"

#include "core/Windows1250.h"
#include "interp/ConditionEvaluation.h"
#include "interp/LineParser.h"
#include "interp/LineText.h"
#include "interp/ReferenceEngine.h"
#include "interp/RunEngineFactory.h"

#include <algorithm>
#include <variant>

namespace {

// "12 345": thousands set apart, as Polish writes long numbers.
std::string Grouped(int64_t number) {
    std::string digits = std::to_string(number);
    for (auto at = static_cast<ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), 1, ' ');
    }
    return digits;
}

// The noun's form that Polish puts after the number.
const char* CountedNoun(int64_t count, const char* one, const char* few, const char* many) {
    const int64_t tens = count % 100;
    const int64_t ones = count % 10;
    if (count == 1) {
        return one;
    }
    return ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? few : many;
}

constexpr std::string_view RunningText = "Wykonywanie...";
constexpr std::string_view WaitingText = "Wstrzymano.";

std::string ExecutedLinesNotice(int64_t lines) {
    return " Wykonano " + Grouped(lines) + " " +
           CountedNoun(lines, "instrukcję", "instrukcje", "instrukcji") + ".";
}

} // namespace

RunController::RunController(const Flowchart& chart, const Options& options, RunHost& host,
                             AnalysisView& view)
    : Chart(chart), Host(host), View(view), Opts(options), Recorder(host, options, Log),
      Variables(options, view, *this) {
    // The step commands are only offered during a run, but the controller never lacks an engine.
    NewEngine();
}

void RunController::NewEngine() {
    Engine =
        MakeRunEngine(Opts.Engine, RunContext{Chart, Variables, Position, Recorder, View, *this});
}

void RunController::SetBreakpoints(const Breakpoints* breakpoints) {
    BreakAt = breakpoints;
    BreakpointsEdited();
}

void RunController::BreakpointsEdited() {
    BreakpointAt.assign(static_cast<size_t>(Chart.Count()) + 1, std::nullopt);
    if (BreakAt) {
        for (const auto& [block, breakpoint] : *BreakAt) {
            if (block >= 1 && static_cast<size_t>(block) < BreakpointAt.size()) {
                BreakpointAt[static_cast<size_t>(block)] = breakpoint;
            }
        }
    }
}

void RunController::SetHistoryBudget(size_t bytes) {
    KeepingHistory = bytes > 0;
    History = RunHistory(bytes);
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
    if (!RunActive()) {
        StartStepByStep();
        return;
    }
    LookAtHighlighting();
    if (ExecuteStep()) {
        EndTestAfterStep();
    }
    ShowStepTaken();
}

void RunController::NextBlock() {
    if (!RunActive()) {
        StartStepByStep();
        return;
    }
    LookAtHighlighting();
    if (ExecuteBlockStep()) {
        EndTestAfterStep();
    }
    ShowStepTaken();
}

// A step that moves into the next block runs no line there, so nothing else would draw it.
void RunController::ShowStepTaken() {
    if (RunActive()) {
        Host.Redraw(rmRunStep);
        Host.SetStatusText(WaitingText);
    }
    ShowStepBackAvailable();
    TellInsight();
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
    if (Position.Highlighting) {
        Host.WaitStepDelay();
    }
}

void RunController::LookAtHighlighting() {
    Position.Highlighting = Host.HighlightOn();
}

// Everything the last run left behind goes; the new run starts at its Start block, reached once.
void RunController::StartRecording() {
    Split = RunLines(Chart);
    DropRecords();
    Recorder.BeginRun();
    Hits.assign(static_cast<size_t>(Chart.Count()) + 1, 0);
    Counts.assign(static_cast<size_t>(Chart.Count()) + 1, 0);
    if (Chart.IsBlock(Position.CurrentBlock)) {
        ++Counts[static_cast<size_t>(Position.CurrentBlock)];
    }
    // The label may still name a line of the last run.
    Position.LineNamed = true;
    StepNumber = 0;
    LastInstructionStep = 0;
    LimitReached = false;
    RecordChanges();
}

void RunController::DropRecords() {
    History.Clear();
    Trace.Clear();
    Log.Clear();
    Replays.clear();
    Executed = 0;
}

void RunController::RecordChanges() {
    Variables.RecordChangesInto(KeepingHistory || TraceOn ? &History.Journal() : nullptr);
}

void RunController::RunLoop(RunMode mode) {
    if (mode != rnResume) {
        NewEngine();
        Variables.RecordChangesInto(nullptr);
        if (!Engine->Prepare()) {
            return;
        }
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
    BreakpointsEdited();
    // A resumed run leaves the block it stopped at without stopping there again.
    bool checkBreakpoints = mode == rnStart;
    bool atBreakpoint = false;
    LookAtHighlighting();
    Slice.Restart();
    for (;;) {
        if (checkBreakpoints && Position.CurrentLine == 0 && HasBreakpoint(Position.CurrentBlock) &&
            StopsAtBreakpoint()) {
            atBreakpoint = true;
            Position.PauseRequested = true;
            break;
        }
        checkBreakpoints = mode != rnStartPaused;
        if (!ExecuteStep()) {
            TellInsight();
            return;
        }
        StepDelay();
        if (Slice.Step()) {
            Host.PumpMessages();
            LookAtHighlighting();
        }
        if (AtEndBlock() || Position.PauseRequested) {
            break;
        }
    }
    Host.Redraw(rmRunStep);
    StepDelay();
    RunCommands ended = CommandState;
    ended.Start = ended.StartPaused = true;
    ended.Pause = false;
    if (!Position.StopRequested && !AtEndBlock()) {
        ended.Resume = ended.NextBlock = ended.NextInstruction = true;
        ended.StepBack = !History.Empty();
        SetCommands(ended);
        // A breakpoint has said why the run waits.
        if (atBreakpoint) {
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
    Host.SetStatusText("Algorytm został wykonany." +
                       (Opts.ShowCounts ? ExecutedLinesNotice(Executed) : std::string()));
    SetCommands(RunCommands{});
    Host.SetEditingEnabled(true);
    TellInsight();
}

bool RunController::ExecuteStep() {
    const int32_t block = Position.CurrentBlock;
    const int32_t line = Position.CurrentLine;
    const bool instruction = Split.RunsAnInstruction(block, line);
    // Steps without an instruction change nothing, so more of them in a row than there are
    // places to stand means going round for ever without running a line; the limit ends that.
    const bool endless = !instruction && StepNumber - LastInstructionStep >= Split.Positions();
    if (LineLimit > 0 && ((instruction && Executed >= LineLimit) || endless)) {
        LimitReached = true;
        Position.PauseRequested = true;
        StopRun();
        return false;
    }
    ++StepNumber;
    const auto replay = Replays.empty() ? Replays.end() : Replays.find(StepNumber);
    if (replay == Replays.end()) {
        Recorder.BeginStep(StepNumber);
    } else {
        Recorder.BeginReplayedStep(StepNumber, std::move(replay->second));
        Replays.erase(replay);
    }
    const RunEngine::StepResult result = Engine->ExecuteStep();
    RecordStep(block, line, instruction);
    switch (result) {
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

int32_t RunController::EnteredBlock() const {
    // Only a move out of a block leaves the line count at 0.
    return Position.CurrentLine == 0 ? Position.CurrentBlock : 0;
}

void RunController::RecordStep(int32_t block, int32_t line, bool instruction) {
    const int32_t entered = EnteredBlock();
    if (entered != 0 && static_cast<size_t>(entered) < Counts.size()) {
        ++Counts[static_cast<size_t>(entered)];
    }
    if (instruction) {
        ++Executed;
        LastInstructionStep = StepNumber;
        if (TraceOn) {
            Trace.Add(StepNumber, Executed, block, line + 1, History.Journal(),
                      History.PendingFrom(), Recorder.Io(), Split, Variables);
        }
    }
    if (KeepingHistory) {
        History.Push(StepNumber, {block, line});
        if (Recorder.HasTyped()) {
            History.KeepTyped(Recorder.TakeTyped());
        }
    } else {
        History.DropPending();
    }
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
        // Only a free run's end says so; the others end quietly.
        Host.SetStatusText({});
    }
    Position.StopRequested = true;
    Position.PauseRequested = true;
}

void RunController::ReportRunError(std::string_view message) {
    if (CapturedError) {
        if (CapturedError->empty()) {
            *CapturedError = message;
        }
        return;
    }
    Host.Redraw(rmRunError);
    Host.ShowRunError(message);
    Position.PauseRequested = true;
    StopRun();
}

void RunController::SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
    Variables.SetElementDirect(index, x, y, z, value);
    // The run goes on from a state it never had, so what it read before cannot be reused.
    Replays.clear();
    if (KeepingHistory) {
        History.PendingToLast();
    } else {
        History.DropPending();
    }
}

bool RunController::StopsAtBreakpoint() {
    const Breakpoint& breakpoint = *BreakpointAt[static_cast<size_t>(Position.CurrentBlock)];
    const auto where = [this] { return std::to_string(Position.CurrentBlock); };
    if (!StripLeadingSpaces(breakpoint.Condition).empty()) {
        std::string error;
        const std::optional<bool> holds = BreakpointCondition(breakpoint.Condition, error);
        if (!holds) {
            std::replace(error.begin(), error.end(), '\r', ' ');
            Host.SetStatusText("Błąd w warunku punktu przerwania bloku " + where() + ": " + error);
            return true;
        }
        if (!*holds) {
            return false;
        }
    }
    const int64_t hit = ++Hits[static_cast<size_t>(Position.CurrentBlock)];
    if (breakpoint.HitCount > 0 && hit != breakpoint.HitCount) {
        return false;
    }
    Host.SetStatusText("Zatrzymano przed blokiem " + where() + " (punkt przerwania).");
    return true;
}

// Evaluated as a decision's line would be; whatever the evaluation changed in the store (an
// array grown by a read) is taken back, and its errors do not end the run.
std::optional<bool> RunController::BreakpointCondition(std::string_view condition,
                                                       std::string& error) {
    const Statement statement = ParseLine(bkDecision, condition);
    if (const auto* bad = std::get_if<BadLine>(&statement)) {
        error = LineErrorMessage(bad->Error);
        return std::nullopt;
    }
    const auto* decision = std::get_if<Condition>(&statement);
    if (!decision) {
        return true;
    }
    StoreJournal sideEffects;
    Variables.RecordChangesInto(&sideEffects);
    CapturedError = &error;
    const std::optional<bool> holds = Decide(Variables, *this, *decision);
    CapturedError = nullptr;
    RecordChanges();
    const bool changed = !sideEffects.Empty();
    Variables.TakeBack(sideEffects, sideEffects.Size());
    if (changed) {
        View.RefreshVariableList();
    }
    if (!holds && error.empty()) {
        error = "Niedozwolona składnia.";
    }
    return holds;
}

void RunController::StepBack() {
    if (!CommandState.StepBack || History.Empty()) {
        return;
    }
    UndoStep();
    AfterGoingBack();
}

void RunController::BlockBack() {
    if (!CommandState.StepBack || History.Empty()) {
        return;
    }
    bool leftBlock = false;
    while (!History.Empty() && !(leftBlock && Position.CurrentLine == 0)) {
        leftBlock = leftBlock || EnteredBlock() != 0;
        UndoStep();
    }
    AfterGoingBack();
}

void RunController::UndoStep() {
    const int32_t shown = View.ShownArray();
    const Dimensions shownSize = shown != 0 ? Variables.Size(shown) : Dimensions{};
    // Steps follow one another, so the run stands where the step being undone left it.
    const int32_t entered = EnteredBlock();
    RunHistory::Step step = History.PopInto(Variables);
    if (shown != 0) {
        const Dimensions now = Variables.Size(shown);
        if (now.D1 != shownSize.D1 || now.D2 != shownSize.D2 || now.D3 != shownSize.D3) {
            View.SwitchToList();
        }
    }
    const RunHistory::Place& where = step.Where;
    if (entered != 0 && static_cast<size_t>(entered) < Counts.size()) {
        --Counts[static_cast<size_t>(entered)];
    }
    if (Split.RunsAnInstruction(where.Block, where.Line)) {
        --Executed;
    }
    StepNumber = step.Number - 1;
    Trace.DropAfter(StepNumber);
    Log.DropAfter(StepNumber);
    if (step.Typed) {
        Replays[step.Number] = std::move(*step.Typed);
    }
    Position.CurrentBlock = where.Block;
    Position.CurrentLine = where.Line;
    Position.BlockLines = SplitBlockText(Chart[where.Block].TextBytes());
}

void RunController::AfterGoingBack() {
    View.RefreshVariableList();
    if (View.ShownArray() != 0) {
        View.RefreshArrayView();
    }
    const int32_t line = Position.CurrentLine;
    View.SetInstructionText(line > 0 ? Windows1250::ToUtf8(StripLeadingSpaces(
                                           Split.At(Position.CurrentBlock, line).Text))
                                     : std::string());
    Position.LineNamed = line > 0;
    Host.Redraw(rmRunStep);
    std::string status = "Cofnięto." + ExecutedLinesNotice(Executed);
    if (History.Empty() && History.Trimmed()) {
        status += " Dalej nie można cofnąć: starsze kroki zostały zapomniane, aby zmieścić "
                  "historię w pamięci.";
    } else if (History.Trimmed()) {
        const int64_t steps = static_cast<int64_t>(History.StepsKept());
        status += " Można cofnąć jeszcze o " + Grouped(steps) + " " +
                  CountedNoun(steps, "krok", "kroki", "kroków") + "; starsze zostały zapomniane.";
    }
    Host.SetStatusText(status);
    ShowStepBackAvailable();
    TellInsight();
}

void RunController::ShowStepBackAvailable() {
    const bool can = RunActive() && CommandState.NextInstruction && !History.Empty();
    if (CommandState.StepBack != can) {
        RunCommands commands = CommandState;
        commands.StepBack = can;
        SetCommands(commands);
    }
}

void RunController::ForgetCounts() {
    if (RunActive()) {
        return;
    }
    Counts.clear();
    Executed = 0;
    TellInsight();
}

void RunController::ForgetRun() {
    if (RunActive()) {
        return;
    }
    Variables.Clear();
    DropRecords();
    Counts.clear();
    View.SwitchToList();
    View.ResetVariableList();
    View.SetInstructionText({});
    Position.LineNamed = false;
    TellInsight();
}

void RunController::TellInsight() {
    if (Insight) {
        Insight->RunInsightChanged();
    }
}
