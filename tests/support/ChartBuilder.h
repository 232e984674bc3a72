#pragma once

#include "core/Flowchart.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds a flowchart block by block, the one way the tests make one in code: texts are UTF-8,
// stored as Windows-1250, with "\r" between lines; links name blocks by the numbers Add returned.
// Every block has AltIsYes set, as a new block in the editor has.
class ChartBuilder {
public:
    // A block of a list: "|" separates its lines; Next and a decision's "Tak" exit, Alt, are
    // block numbers.
    struct Listed {
        int32_t Kind;
        std::string Text;
        int32_t Next = 0;
        int32_t Alt = 0;
    };

    int32_t Add(int32_t kind, std::string_view text = " ");
    // The block numbered `number`, to place or size it.
    TBlock& operator[](int32_t number) { return Chart[number]; }
    void Next(int32_t from, int32_t to) { Chart[from].Next = to; }
    // A decision's exits; altIsYes as the block properties window sets it.
    void Branch(int32_t decision, int32_t yes, int32_t no, bool altIsYes = true);
    // A straight chain of blocks (kind, text) linked by Next, from Start to Koniec.
    static Flowchart Chain(const std::vector<std::pair<int32_t, std::string>>& blocks);
    // The blocks in order, one under another `spacing` apart, for a flowchart that is saved and
    // opened.
    static Flowchart List(const std::vector<Listed>& blocks, int32_t spacing);
    Flowchart Take() { return std::move(Chart); }

private:
    Flowchart Chart;
};
