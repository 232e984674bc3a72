#pragma once

#include "core/Options.h"
#include "interp/OutputLog.h"
#include "interp/RunHost.h"
#include "interp/RunInsightListener.h"

#include <optional>
#include <string>

// Stands between the engine and the host for one step at a time: notes what a `read` received
// and a `write` showed, keeps the output log, lets a write pass without the dialog when the
// user chose so, and gives a `read` that is run again the value typed the first time.
class RunIoRecorder final : public RunHost {
public:
    RunIoRecorder(RunHost& host, const Options& options, OutputLog& log)
        : Host(host), Opts(options), Log(log) {}

    // Told of each run's first `write` that goes to the log without the dialog.
    void SetInsightListener(RunInsightListener* listener) { Insight = listener; }
    void BeginRun() { LoggedWithoutStopping = false; }

    // Before every step, so it costs next to nothing unless the last step read or wrote.
    void BeginStep(int64_t step) {
        Step = step;
        if (Touched) {
            Forget();
        }
    }
    // replay: what the step's `read` received before the run went back over it.
    void BeginReplayedStep(int64_t step, std::string replay);
    // What the step read or wrote, worded for the trace; empty for neither.
    const std::string& Io() const { return IoText; }
    // The text a `read` of this step stored (UTF-8).
    bool HasTyped() const { return Typed.has_value(); }
    std::string TakeTyped() { return std::move(*Typed); }

    void Redraw(RedrawMode mode) override { Host.Redraw(mode); }
    void PumpMessages() override { Host.PumpMessages(); }
    void ShowRunError(std::string_view message) override { Host.ShowRunError(message); }
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override;
    void ApplyRunCommands(const RunCommands& commands) override { Host.ApplyRunCommands(commands); }
    void SetEditingEnabled(bool on) override { Host.SetEditingEnabled(on); }
    void WaitStepDelay() override { Host.WaitStepDelay(); }
    bool HighlightOn() override { return Host.HighlightOn(); }
    void SetStatusText(std::string_view text) override { Host.SetStatusText(text); }
    std::filesystem::path BackupPath() override { return Host.BackupPath(); }
    void BackupFailed(const std::filesystem::path& path) override { Host.BackupFailed(path); }

private:
    IoStatus Ask(std::string_view name, ValueEntry* entry);

    RunHost& Host;
    const Options& Opts;
    OutputLog& Log;
    void Forget();

    int64_t Step = 0;
    bool Touched = false; // the step read, wrote or had a replay
    std::optional<std::string> Replay;
    std::optional<std::string> Typed;
    std::string IoText;
    RunInsightListener* Insight = nullptr;
    bool LoggedWithoutStopping = false; // in this run
};
