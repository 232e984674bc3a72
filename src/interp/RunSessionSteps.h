#pragma once

#include "interp/RunSession.h"

// The steps of a run as the session takes them, for RunSession and for each engine's RunFree,
// which instantiates the loop with its own step so that a line costs no virtual call.

template <class Step> inline bool RunSession::TakeStep(Step step) {
    const int32_t block = Position.CurrentBlock;
    const int32_t line = Position.CurrentLine;
    const bool instruction = Records.RunsAnInstruction(block, line);
    if (LineLimit > 0 && Records.BeyondLimit(LineLimit, instruction)) {
        LimitReached = true;
        Position.PauseRequested = true;
        StopRun();
        return false;
    }
    Records.BeginStep();
    const RunEngine::StepResult result = step();
    Records.RecordStep(block, line, instruction, EnteredBlock());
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

template <class Step> FreeRunEnd RunSession::FreeSteps(Step step, RunMode mode) {
    // A resumed run leaves the block it stopped at without stopping there again.
    bool checkBreakpoints = mode == rnStart;
    for (;;) {
        if (checkBreakpoints && Position.CurrentLine == 0 && Gate.Has(Position.CurrentBlock) &&
            StopsAtBreakpoint()) {
            Position.PauseRequested = true;
            return FreeRunEnd::Breakpoint;
        }
        checkBreakpoints = mode != rnStartPaused;
        if (!TakeStep(step)) {
            return FreeRunEnd::Ended;
        }
        StepDelay();
        if (Slice.Step()) {
            Host.PumpMessages();
            LookAtHighlighting();
        }
        // Only a move changes the block, and a move leaves the line count at 0.
        if ((Position.CurrentLine == 0 && AtEndBlock()) || Position.PauseRequested) {
            return FreeRunEnd::Waiting;
        }
    }
}
