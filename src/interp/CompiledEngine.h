#pragma once

#include "interp/BlockWalkingEngine.h"
#include "interp/CompiledBlocks.h"
#include "interp/CompiledLines.h"
#include "interp/RunContext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The engine that compiles each block's lines when the run first enters the block and runs them
// without text (CompiledLines). Lines left to the text engine: `set`, `read`, `write`, and
// expressions or targets outside what CompileLine accepts.
class CompiledEngine final : public BlockWalkingEngine<CompiledEngine> {
public:
    explicit CompiledEngine(const RunContext& context)
        : BlockWalkingEngine(context), Lines(context) {}

    bool Prepare() override;

private:
    friend class BlockWalkingEngine<CompiledEngine>;

    struct Block {
        bool Compiled = false;
        std::vector<CompiledLines::Line> Lines;
        size_t LineCount = 0; // of Lines, kept apart for the step that asks at every line
    };

    size_t LinesOfCurrentBlock();
    const std::string& Instruction(size_t line) const {
        return Blocks.Last().Lines[line].Instruction;
    }
    StepResult ExecuteLine(size_t line, int32_t blockKind, std::optional<bool>& condition) {
        return Lines.Execute(Blocks.Last().Lines[line], blockKind, condition);
    }

    CompiledLines Lines;
    CompiledBlocks<Block> Blocks;
};
