// A whole run, bounded: the bytes are a flowchart file followed by the lines typed for `read`.
// The file part is as long as its count asks (the header and the records); the rest is input.
#include "FuzzInput.h"
#include "InterpTestSupport.h"
#include "core/AlgFile.h"

namespace {

// Enough lines for loops and a few grown arrays, few enough to keep each input quick.
constexpr int64_t LineLimit = 2000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [loaded, rest] = SplitFlowchartFile(data, size);
    if (!loaded) {
        return 0;
    }
    const Flowchart& chart = *loaded;
    const Options options;
    FakeHost host;
    for (const std::string_view line : SplitLines(rest)) {
        host.Inputs.emplace_back(line);
    }
    RunController controller(chart, options, host, host);
    controller.SetLineLimit(LineLimit);
    controller.SetHistoryBudget(0);
    controller.SetTraceOn(true);
    controller.StartRun();
    return 0;
}
