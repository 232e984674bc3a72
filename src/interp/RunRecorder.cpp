#include "interp/RunRecorder.h"

void RunRecorder::SetHistoryBudget(size_t bytes) {
    KeepingHistory = bytes > 0;
    Steps = RunHistory(bytes);
}

void RunRecorder::StartRun(const Flowchart& chart, int32_t startBlock) {
    Split = RunLines(chart);
    Drop();
    Io.BeginRun();
    Counts.assign(static_cast<size_t>(chart.Count()) + 1, 0);
    if (chart.IsBlock(startBlock)) {
        ++Counts[static_cast<size_t>(startBlock)];
    }
    StepNumber = 0;
    LastInstructionStep = 0;
    RecordChanges();
}

void RunRecorder::RecordChanges() {
    Store.RecordChangesInto(KeepingHistory || TraceOn ? &Steps.Journal() : nullptr);
}

// Steps without an instruction change nothing, so more of them in a row than there are places
// to stand means going round for ever without running a line.
bool RunRecorder::BeyondLimit(int64_t lineLimit, bool instruction) const {
    const bool endless = !instruction && StepNumber - LastInstructionStep >= Split.Positions();
    return (instruction && Executed >= lineLimit) || endless;
}

void RunRecorder::BeginReplayedStep() {
    const auto replay = Replays.find(StepNumber);
    if (replay == Replays.end()) {
        Io.BeginStep(StepNumber);
    } else {
        Io.BeginReplayedStep(StepNumber, std::move(replay->second));
        Replays.erase(replay);
    }
}

RunHistory::Place RunRecorder::UndoStep(int32_t entered) {
    RunHistory::Step step = Steps.PopInto(Store);
    if (entered != 0 && static_cast<size_t>(entered) < Counts.size()) {
        --Counts[static_cast<size_t>(entered)];
    }
    if (Split.RunsAnInstruction(step.Where.Block, step.Where.Line)) {
        --Executed;
    }
    StepNumber = step.Number - 1;
    Trace.DropAfter(StepNumber);
    Log.DropAfter(StepNumber);
    if (step.Typed) {
        Replays[step.Number] = std::move(*step.Typed);
    }
    return step.Where;
}

// The run goes on from a state it never had, so what it read before cannot be reused; the
// change belongs to the last step, so that going back over it returns to the state before.
void RunRecorder::ValueSetByUser() {
    Replays.clear();
    if (KeepingHistory) {
        Steps.PendingToLast();
    } else {
        Steps.DropPending();
    }
}

void RunRecorder::Drop() {
    Steps.Clear();
    Trace.Clear();
    Log.Clear();
    Replays.clear();
    Executed = 0;
}

void RunRecorder::ForgetCounts() {
    Counts.clear();
    Executed = 0;
}
