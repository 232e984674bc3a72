#pragma once

#include "interp/AnalysisView.h"
#include "interp/RunHost.h"

// A host that draws, shows and asks nothing: work without a window (the command line, the code
// generator, the benchmarks) overrides only what it needs.
class QuietHost : public RunHost {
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

protected:
    ~QuietHost() = default;
};

// A whole run without a window also has an analysis window that shows nothing.
class QuietRunHost : public QuietHost, public AnalysisView {
public:
    void ResetVariableList() override {}
    void RefreshVariableList() override {}
    int32_t ShownArray() const override { return 0; }
    void RefreshArrayView() override {}
    void SwitchToList() override {}
    void SetInstructionText(std::string_view) override {}

protected:
    ~QuietRunHost() = default;
};
