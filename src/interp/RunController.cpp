/*
 * Builds a run controller's parts in dependency order, and sends a user's edit of a variable first
 * to the store and then to the recorder.
 */
#include "interp/RunController.h"

// The initializers follow the members' declaration order, so each part receives only parts that
// are already built.
RunController::RunController(const Flowchart& chart, const Options& options, RunHost& host,
                             AnalysisView& view)
    : Gate(chart, view, *this), Variables(options, Gate), Records(host, options, Variables),
      Session(chart, options, host, view, Variables, Records, Gate, *this) {}

void RunController::SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) {
    Variables.SetElementDirect(index, x, y, z, value);
    Records.ValueSetByUser();
}
