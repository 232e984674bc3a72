#pragma once

#include "interp/BlockWalkingEngine.h"
#include "interp/LineCompiler.h"
#include "interp/ReferenceEngine.h"
#include "interp/RunContext.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The engine that compiles each block's lines when the run first enters the block (the editor
// refuses every change while a run is active) and runs them without text. It shares the store and
// the run position with a ReferenceEngine, which executes every line CompileLine leaves to it, so a
// block may mix the two line by line. Lines left to the text engine: `set`, `read`, `write`, and
// expressions or targets outside what CompileLine accepts. Values where ordinary arithmetic could
// differ from the rewriting (the edge of the 32-bit range, a division by zero) are computed by the
// rewriting itself (CompiledFormula).
class CompiledEngine final : public BlockWalkingEngine<CompiledEngine> {
public:
    explicit CompiledEngine(const RunContext& context)
        : BlockWalkingEngine(context), Reference(context) {}

    bool Prepare() override;

private:
    friend class BlockWalkingEngine<CompiledEngine>;

    struct Line {
        std::string Text;        // Windows-1250, for the text engine when Code is empty
        std::string Instruction; // what the analysis window shows, UTF-8
        std::optional<CompiledLine> Code;
    };
    struct Block {
        bool Compiled = false;
        std::vector<Line> Lines;
        size_t LineCount = 0; // of Lines, kept apart for the step that asks at every line
    };

    size_t LinesOfCurrentBlock();
    const std::string& Instruction(size_t line) const { return Current->Lines[line].Instruction; }
    StepResult ExecuteLine(size_t line, int32_t blockKind, std::optional<bool>& condition);
    const Block& Enter(int32_t number);
    void Compile(Block& block, const TBlock& source);
    StepResult Execute(const CompiledStatement& statement, std::optional<bool>& condition);
    bool Assign(const CompiledAssignment& assignment);
    std::optional<bool> Decide(const CompiledCondition& condition);
    bool Evaluate(const CompiledSide& side, int32_t& value);
    bool ReadAll(const std::vector<ElementRead>& reads);
    bool ComputeIndices(const std::vector<CompiledFormula>& indices, std::array<int32_t, 3>& at,
                        std::string_view fault);
    // An element of an array; a plain name is stored by Assign itself.
    bool Store(const CompiledTarget& target, int32_t value);

    ReferenceEngine Reference;
    std::vector<Block> Blocks; // by block number
    const Block* Current = nullptr;
    std::vector<int32_t> Registers;
};
