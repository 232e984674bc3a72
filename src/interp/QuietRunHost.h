#pragma once

#include "interp/AnalysisView.h"
#include "interp/RunHost.h"

// A host and analysis view that draw, show and ask nothing: runs without a window (the command
// line, the code generator, the benchmarks) override only what they need.
class QuietRunHost : public RunHost, public AnalysisView {
public:
    void Redraw(RedrawMode) override {}
    void PumpMessages() override {}
    void ShowRunError(std::string_view) override {}
    // Nobody answers a `read`, so it ends the run; a `write` is shown to nobody.
    IoStatus AskOrShowValue(std::string_view, std::string_view, IoMode mode, ValueEntry*) override {
        return mode == IoMode::Ask ? ioEnded : ioDone;
    }
    void ApplyRunCommands(const RunCommands&) override {}
    void SetEditingEnabled(bool) override {}
    void WaitStepDelay() override {}
    bool HighlightOn() override { return false; }
    void SetStatusText(std::string_view) override {}
    std::filesystem::path BackupPath() override { return {}; }
    void BackupFailed(const std::filesystem::path&) override {}

    void ResetVariableList() override {}
    void RefreshVariableList() override {}
    int32_t ShownArray() const override { return 0; }
    void RefreshArrayView() override {}
    void SwitchToList() override {}
    void SetInstructionText(std::string_view) override {}

protected:
    ~QuietRunHost() = default;
};
