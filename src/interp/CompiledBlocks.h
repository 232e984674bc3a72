#pragma once

#include "interp/CompiledLines.h"
#include "interp/RegisterCode.h"
#include "interp/RunContext.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The blocks of a run by number, each compiled when the run first enters it (the editor refuses
// every change while a run is active); with register code, each line also in its RegisterLine.
class CompiledBlocks {
public:
    struct Block {
        bool Compiled = false;
        std::vector<CompiledLines::Line> Lines;
        std::vector<RegisterLine> Code; // by line, as Lines; empty without register code
        size_t LineCount = 0;           // of Lines, kept apart for the step that asks at every line
    };

    CompiledBlocks(const RunContext& context, bool registerCode)
        : Ctx(context), Lines(context), RegisterCode(registerCode) {}

    void Reset() {
        Blocks.assign(static_cast<size_t>(Ctx.Chart.Count()) + 1, Block{});
        Current = nullptr;
    }
    // The block the run stands in. From the position, not from the last move: going back can
    // put the run anywhere.
    const Block& AtPosition() {
        const auto number = static_cast<size_t>(Ctx.State.CurrentBlock);
        if (Ctx.State.CurrentLine == 0 || Current != &Blocks[number]) {
            Block& block = Blocks[number];
            if (!block.Compiled) {
                Compile(block);
            }
            Current = &block;
        }
        return *Current;
    }
    const Block& Last() const { return *Current; }
    // A line of the last block, by its compiled code or its text.
    RunEngine::StepResult Execute(size_t line, int32_t blockKind, std::optional<bool>& condition) {
        return Lines.Execute(Current->Lines[line], blockKind, condition);
    }

private:
    void Compile(Block& block);

    RunContext Ctx;
    CompiledLines Lines;
    bool RegisterCode;
    std::vector<Block> Blocks;
    const Block* Current = nullptr;
};
