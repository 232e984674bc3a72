#pragma once

#include "core/Flowchart.h"
#include "core/Options.h"
#include "interp/AnalysisView.h"
#include "interp/ErrorReporter.h"
#include "interp/RunController.h"
#include "interp/RunHost.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Builds a flowchart from a readable description, one block a line:
//   1 start x=1|y=2 -> 2      kind, text ("|" separates the block's lines), "-> next"
//   2 decision a<b ? 3 : 4    a condition: "? yes : no" (AltIsYes set), "?! yes : no" (clear)
//   3 io write a -> 4         kinds: start end process decision node io
//   4 end
// The text is everything between the kind and " ->" or " ?", so leading blanks can be written.
Flowchart ParseChart(std::string_view description);

// Every engine, for tests that must hold on each.
inline constexpr EngineChoice Engines[] = {EngineChoice::Register, EngineChoice::Compiled,
                                           EngineChoice::Reference};

// The window side of a run, recorded: every dialog, redraw and command change.
class FakeHost final : public RunHost, public AnalysisView, public ErrorReporter {
public:
    // RunHost
    void Redraw(RedrawMode mode) override { Redraws.push_back(mode); }
    void PumpMessages() override {
        ++Pumps;
        if (OnPump) {
            OnPump();
        }
    }
    void ShowRunError(std::string_view message) override { Errors.emplace_back(message); }
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override;
    void ApplyRunCommands(const RunCommands& commands) override { Commands = commands; }
    void SetEditingEnabled(bool on) override { EditingEnabled = on; }
    void WaitStepDelay() override { ++Delays; }
    bool HighlightOn() override {
        ++HighlightAsks;
        return Highlight;
    }
    void SetStatusText(std::string_view text) override { Status = text; }
    std::filesystem::path BackupPath() override { return Backup; }
    void BackupFailed(const std::filesystem::path& path) override { FailedBackup = path; }

    // AnalysisView
    void ResetVariableList() override { ++ListResets; }
    void RefreshVariableList() override { ++ListRefreshes; }
    int32_t ShownArray() const override { return Shown; }
    void RefreshArrayView() override {}
    void SwitchToList() override {
        Shown = 0;
        ++ListSwitches;
    }
    void SetInstructionText(std::string_view text) override { Instruction = text; }

    // ErrorReporter, for the store and the instructions tested without a controller.
    void ReportRunError(std::string_view message) override { Errors.emplace_back(message); }

    std::deque<std::string> Inputs;  // typed texts for `read`; none left ends the run
    std::vector<std::string> Writes; // "name=text" of every `write`
    std::vector<std::string> Notices;
    std::vector<std::string> Errors;
    std::vector<RedrawMode> Redraws;
    RunCommands Commands;
    std::string Status;
    std::string Instruction;
    std::filesystem::path Backup;
    std::filesystem::path FailedBackup;
    bool EditingEnabled = true;
    bool Highlight = true;
    int Delays = 0;
    int32_t Shown = 0;
    int Pumps = 0;
    int HighlightAsks = 0;
    int ListResets = 0;
    int ListRefreshes = 0;
    int ListSwitches = 0;
    IoStatus ShowAnswer = ioDone;
    std::function<void()> OnPump; // what the user does while messages are pumped
};

// i counts to 3 in block 4 and s sums it; block 5 writes s = 6. 13 executed lines.
inline constexpr const char* CountingLoop = R"(
    1 start  -> 2
    2 process i=0|s=0 -> 3
    3 decision i<3 ? 4 : 5
    4 process i=i+1|s=s+i -> 3
    5 io write s -> 6
    6 end)";

// n, then n numbers read one by one; block 7 writes their sum s.
inline constexpr const char* SumOfInputs = R"(
    1 start  -> 2
    2 io read n -> 3
    3 process s=0|i=1 -> 4
    4 decision i<=n ? 5 : 7
    5 io read x -> 6
    6 process s=s+x|i=i+1 -> 4
    7 io write s -> 8
    8 end)";

// A flowchart with its run controller and a recording host.
struct Harness {
    explicit Harness(std::string_view description, Options opts = {})
        : options(opts), chart(ParseChart(description)) {
        // A slice per step, so that each step hands over the messages as the user's actions
        // arrive in these tests.
        controller.SetTimeSlice(TimeSlice::Clock::duration::zero());
    }

    // "Uruchom algorytm" with these typed inputs.
    void Run(std::deque<std::string> inputs = {}) {
        host.Inputs = std::move(inputs);
        controller.StartRun();
    }
    int32_t Value(std::string_view name, int32_t x = 1, int32_t y = 1, int32_t z = 1) const;

    Options options;
    Flowchart chart;
    FakeHost host;
    RunController controller{chart, options, host, host};
};
