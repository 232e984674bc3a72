#pragma once

#include "core/Flowchart.h"
#include "interp/AnalysisView.h"
#include "interp/ErrorReporter.h"
#include "interp/RunHost.h"
#include "interp/RunState.h"
#include "interp/VariableStore.h"

// What the instructions and the run preparation work on.
struct RunContext {
    const Flowchart& Chart;
    VariableStore& Store;
    RunState& State;
    RunHost& Host;
    AnalysisView& View;
    ErrorReporter& Errors;
};
