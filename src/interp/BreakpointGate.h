#pragma once

#include "core/Breakpoint.h"
#include "core/Flowchart.h"
#include "interp/AnalysisView.h"
#include "interp/ErrorReporter.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether a free run stops before a block: the document's breakpoints with their conditions and
// hit counts. The store reports its errors through the gate, so that while a condition is
// evaluated they stay here instead of ending the run; at any other time they go on to onward.
class BreakpointGate final : public ErrorReporter {
public:
    BreakpointGate(const Flowchart& chart, AnalysisView& view, ErrorReporter& onward)
        : Chart(chart), View(view), Onward(onward) {}

    // The open document's breakpoints (null: none).
    void SetBreakpoints(const Breakpoints* breakpoints);
    // The set given to SetBreakpoints, or the flowchart, changed.
    void Edited();
    // A run starts: no block has been reached yet.
    void ResetHits();

    bool Has(int32_t block) const {
        return static_cast<size_t>(block) < ByBlock.size() &&
               ByBlock[static_cast<size_t>(block)].has_value();
    }
    // For a block that Has a breakpoint, reached at its start: what the status bar says when
    // the run stops there, nothing when it goes on.
    std::optional<std::string> StopsBefore(int32_t block, VariableStore& store);

    void ReportRunError(std::string_view message) override;

private:
    // Evaluated as a decision's line would be: the condition's value, or the message of its
    // error.
    std::optional<bool> Holds(std::string_view condition, VariableStore& store, std::string& error);

    const Flowchart& Chart;
    AnalysisView& View;
    ErrorReporter& Onward;
    const Breakpoints* Set = nullptr;
    // A copy by block, so that a block costs the run one look, and the set can change while
    // the run waits for the user.
    std::vector<std::optional<Breakpoint>> ByBlock;
    std::vector<int64_t> Hits; // by block
    // Engaged while a condition is evaluated: the first error it reported.
    std::optional<std::string> Captured;
};
