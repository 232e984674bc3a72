#pragma once

#include "core/Flowchart.h"
#include "interp/AnalysisView.h"
#include "interp/ErrorReporter.h"
#include "interp/RunHost.h"
#include "interp/RunState.h"
#include "interp/VariableStore.h"

// What the run preparation works on; the code generator prepares a run without a window.
struct PreparationContext {
    const Flowchart& Chart;
    VariableStore& Store;
    RunState& State;
    RunHost& Host;
    ErrorReporter& Errors;
};

// What the instructions work on: the same, and the analysis window that names the line.
struct RunContext : PreparationContext {
    AnalysisView& View;
};
