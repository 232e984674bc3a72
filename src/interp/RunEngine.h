#pragma once

#include "interp/RunMode.h"

class RunSession;

// A way of carrying out a flowchart's lines. The run controller makes one at each run start,
// prepares it, then asks it for one step at a time. Everything it reports goes to the run's
// ErrorReporter, and a `read` reaches it through the ValueEntry it hands to the host.
class RunEngine {
public:
    enum class StepResult {
        Done,
        Failed, // an error was reported, which ended the run
        Ended,  // the user ended the run from the input/output dialog
    };

    virtual ~RunEngine() = default;

    // Everything a run needs before its first step; false when the run was refused (reported).
    virtual bool Prepare() = 0;
    // Executes the next line of the current block, or moves on when the block is finished.
    virtual StepResult ExecuteStep() = 0;
    // The steps of a free run, taken by the session's loop (RunSession::FreeSteps) with this
    // engine's step called without a virtual call.
    virtual FreeRunEnd RunFree(RunSession& session, RunMode mode) = 0;
};
