#pragma once

#include "core/Flowchart.h"

#include <string>
#include <utility>
#include <vector>

// Builds a flowchart block by block for the generated-code tests; texts are UTF-8 with "\r"
// between lines, links name blocks by the numbers Add returned.
class ChartBuilder {
public:
    int32_t Add(int32_t kind, const std::string& text = " ");
    void Next(int32_t from, int32_t to) { Chart[from].Next = to; }
    // A decision's exits; altIsYes as the block properties window sets it.
    void Branch(int32_t decision, int32_t yes, int32_t no, bool altIsYes = true);
    // A straight chain of blocks (kind, text) linked by Next, from Start to Koniec.
    static Flowchart Chain(const std::vector<std::pair<int32_t, std::string>>& blocks);
    Flowchart Take() { return std::move(Chart); }

private:
    Flowchart Chart;
};
