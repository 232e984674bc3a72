#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/OutputLog.h"
#include "interp/RunHistory.h"
#include "interp/RunHost.h"
#include "interp/RunInsightListener.h"
#include "interp/RunIoRecorder.h"
#include "interp/RunLines.h"
#include "interp/RunTrace.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What a run leaves behind: each block's count, the executed lines, the history of its steps
// kept for going back, the trace of its lines, its output, and what a `read` received before
// the run went back over it, to be given again when the run comes by once more.
class RunRecorder {
public:
    RunRecorder(RunHost& host, const Options& options, VariableStore& store)
        : Io(host, options, Log), Store(store) {}

    // Stands between the engine and the host, so that what a step reads and writes is noted.
    RunHost& EngineHost() { return Io; }
    void SetInsightListener(RunInsightListener* listener) { Io.SetInsightListener(listener); }

    // How much memory the steps kept for going back may take; 0 keeps none.
    void SetHistoryBudget(size_t bytes);
    void SetTraceSink(TraceSink* sink) { Trace.SetSink(sink); }
    void SetTraceOn(bool on) { TraceOn = on; }

    // Everything the last run left behind goes; the new run starts at startBlock, reached once.
    void StartRun(const Flowchart& chart, int32_t startBlock);
    // The store's changes go to the history (and from there to the trace) when either is kept.
    void RecordChanges();

    // The step from (block, lastLine) executes a line that is counted and traced.
    bool RunsAnInstruction(int32_t block, int32_t lastLine) const {
        return Split.RunsAnInstruction(block, lastLine);
    }
    // The next step, an instruction or not, would go past lineLimit executed lines, or would be
    // one more of the steps without an instruction that go round for ever.
    bool BeyondLimit(int64_t lineLimit, bool instruction) const;
    // On the path of every line a run executes, so inline; what is rare is not.
    void BeginStep() {
        ++StepNumber;
        if (Replays.empty()) {
            Io.BeginStep(StepNumber);
        } else {
            BeginReplayedStep();
        }
    }
    // What the step just taken did; entered is the block it moved into, 0 when none.
    void RecordStep(int32_t block, int32_t line, bool instruction, int32_t entered) {
        if (entered != 0 && static_cast<size_t>(entered) < Counts.size()) {
            ++Counts[static_cast<size_t>(entered)];
        }
        if (instruction) {
            ++Executed;
            LastInstructionStep = StepNumber;
            if (TraceOn) {
                TraceStep(block, line);
            }
        }
        if (KeepingHistory) {
            KeepStep(block, line);
        } else {
            Steps.DropPending();
        }
    }
    // Takes the last step back in the store and in the records; entered is the block that step
    // moved into, 0 when none. Where the run stood before it.
    RunHistory::Place UndoStep(int32_t entered);
    // The user set a value while the run waits.
    void ValueSetByUser();

    // The history, trace, output and line count of the last run.
    void Drop();
    // The flowchart changed, so the counts no longer describe it.
    void ForgetCounts();

    const RunTrace& Traced() const { return Trace; }
    const RunLines& Lines() const { return Split; }
    const OutputLog& Output() const { return Log; }
    const std::vector<int64_t>& BlockCounts() const { return Counts; }
    int64_t ExecutedLines() const { return Executed; }
    const RunHistory& History() const { return Steps; }

private:
    void BeginReplayedStep();
    void TraceStep(int32_t block, int32_t line) {
        Trace.Add(StepNumber, Executed, block, line + 1, Steps.Journal(), Steps.PendingFrom(),
                  Io.Io(), Split, Store);
    }
    void KeepStep(int32_t block, int32_t line) {
        Steps.Push(StepNumber, {block, line});
        if (Io.HasTyped()) {
            Steps.KeepTyped(Io.TakeTyped());
        }
    }

    OutputLog Log;
    RunIoRecorder Io;
    VariableStore& Store;
    RunLines Split;
    RunHistory Steps;
    bool KeepingHistory = true;
    RunTrace Trace;
    bool TraceOn = true;
    std::vector<int64_t> Counts; // by block
    int64_t Executed = 0;
    int64_t StepNumber = 0;
    int64_t LastInstructionStep = 0;
    std::map<int64_t, std::string> Replays; // by step
};
