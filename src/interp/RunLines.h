#pragma once

#include "core/Flowchart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of every block split once at a run's start, so that what a step is about to do (a
// line, or the move out of the block) is known without asking the engine.
class RunLines {
public:
    struct Line {
        std::string Text;         // Windows-1250, as the block holds it
        bool Instruction = false; // counted and traced: not empty, a comment, `dim` or a label
    };

    RunLines() = default;
    explicit RunLines(const Flowchart& chart);

    int32_t LineCount(int32_t block) const {
        if (block < 1 || static_cast<size_t>(block) >= Blocks.size()) {
            return 0;
        }
        return static_cast<int32_t>(Blocks[static_cast<size_t>(block)].size());
    }
    // Where a run can stand: before each line of each block and before each move out of one.
    int64_t Positions() const { return PositionCount; }
    const Line& At(int32_t block, int32_t line) const { // line from 1
        return Blocks[static_cast<size_t>(block)][static_cast<size_t>(line - 1)];
    }
    // The step from (block, lastLine) executes a line, rather than leaving the block.
    bool RunsALine(int32_t block, int32_t lastLine) const { return lastLine < LineCount(block); }
    // The step from (block, lastLine) executes a line that is counted and traced.
    bool RunsAnInstruction(int32_t block, int32_t lastLine) const {
        return RunsALine(block, lastLine) && At(block, lastLine + 1).Instruction;
    }

private:
    std::vector<std::vector<Line>> Blocks; // entry 0 unused
    int64_t PositionCount = 0;
};

// A block's text cut at its carriage returns, as the engines see its lines.
std::vector<std::string> SplitBlockText(std::string_view text);
