#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/AnalysisView.h"
#include "interp/ErrorReporter.h"
#include "interp/RunEngine.h"
#include "interp/RunHost.h"
#include "interp/RunState.h"
#include "interp/UserValueEdits.h"
#include "interp/VariableStore.h"

#include <memory>
#include <string_view>

enum RunMode { rnStart, rnResume, rnStartPaused };

// Turns the run commands into steps: a free run, single steps by instruction or by block,
// pause, resume and stop. It owns the variables, the run position and the engine that executes
// the lines; everything the user sees goes through the host and the analysis view.
class RunController final : public ErrorReporter, public UserValueEdits {
public:
    RunController(const Flowchart& chart, const Options& options, RunHost& host,
                  AnalysisView& view);

    // The commands of the "Uruchom" menu and of the analysis window's buttons.
    void StartRun();        // "Uruchom algorytm"
    void StartStepByStep(); // "Uruchom algorytm krok po kroku"
    void Pause();           // "Wstrzymaj"
    void Resume();          // "Wznów wykonywanie"
    void NextInstruction(); // "Następna instrukcja"
    void NextBlock();       // "Następny blok"
    void StopRun();         // "Zakończ wykonywanie algorytmu"

    void RunLoop(RunMode mode);
    bool ExecuteStep();
    bool ExecuteBlockStep();
    void ReportRunError(std::string_view message) override;
    void SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) override;

    const RunCommands& Commands() const { return CommandState; }
    // Editing, the file menu and closing the program are refused while this holds.
    bool RunActive() const { return CommandState.Stop; }

    // For the analysis window, which shows the variables (a user edits them through
    // SetValueByUser), and the renderer.
    const VariableStore& Store() const { return Variables; }
    RunState& State() { return Position; }
    const RunState& State() const { return Position; }

private:
    // A fresh engine for the run about to start.
    void NewEngine();
    void SetCommands(const RunCommands& commands);
    void StepDelay();
    void EndTestAfterStep();
    bool AtEndBlock() const;

    const Flowchart& Chart;
    RunHost& Host;
    AnalysisView& View;
    const Options& Opts;
    VariableStore Variables;
    RunState Position;
    std::unique_ptr<RunEngine> Engine;
    RunCommands CommandState;
};
