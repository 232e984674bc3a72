#pragma once

#include "interp/BlockWalkingEngine.h"
#include "interp/CompiledBlocks.h"
#include "interp/RegisterLines.h"
#include "interp/RunContext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The engine that compiles each block's lines when the run first enters the block and runs them
// without text (CompiledLines). Lines left to the text engine: `set`, `read`, `write`, and
// expressions or targets outside what CompileLine accepts. With register code (the register
// engine), the lines of a loop's usual shapes are computed straight from the store instead
// (RegisterLines), as long as that is exact.
class CompiledEngine final : public BlockWalkingEngine<CompiledEngine> {
public:
    CompiledEngine(const RunContext& context, bool registerCode)
        : BlockWalkingEngine(context), Blocks(context, registerCode), Direct(context.Store) {}

    bool Prepare() override;

private:
    friend class BlockWalkingEngine<CompiledEngine>;

    size_t LinesOfCurrentBlock() { return Blocks.AtPosition().LineCount; }
    const std::string& Instruction(size_t line) const {
        return Blocks.Last().Lines[line].Instruction;
    }
    [[gnu::always_inline]] StepResult ExecuteLine(size_t line, int32_t blockKind,
                                                  std::optional<bool>& condition) {
        const std::vector<RegisterLine>& code = Blocks.Last().Code;
        if (!code.empty() && Direct.Run(code[line], condition)) {
            return StepResult::Done;
        }
        return Blocks.Execute(line, blockKind, condition);
    }

    CompiledBlocks Blocks;
    RegisterLines Direct;
};
