#pragma once

#include "interp/LineCompiler.h"
#include "interp/ReferenceEngine.h"
#include "interp/RunContext.h"
#include "interp/RunEngine.h"

#include <array>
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
class CompiledEngine final : public RunEngine {
public:
    explicit CompiledEngine(const RunContext& context) : Ctx(context), Reference(context) {}

    bool Prepare() override;
    StepResult ExecuteStep() override;

private:
    struct Line {
        std::string Instruction; // what the analysis window shows, UTF-8
        std::optional<CompiledLine> Code;
    };
    struct Block {
        bool Compiled = false;
        std::vector<std::string> Texts; // the lines as the text engine takes them
        std::vector<Line> Lines;
        size_t LineCount = 0; // of Lines, kept apart for the step that asks at every line
    };

    const Block& Enter(int32_t number);
    void Compile(Block& block, const TBlock& source);
    bool Fail(std::string_view message);
    bool MoveTo(int32_t block);
    StepResult Execute(const CompiledStatement& statement, std::optional<bool>& condition);
    bool Assign(const CompiledAssignment& assignment);
    std::optional<bool> Decide(const CompiledCondition& condition);
    bool Evaluate(const CompiledSide& side, int32_t& value);
    bool ReadAll(const std::vector<ElementRead>& reads);
    bool ComputeIndices(const std::vector<CompiledFormula>& indices, std::array<int32_t, 3>& at,
                        std::string_view fault);
    // An element of an array; a plain name is stored by Assign itself.
    bool Store(const CompiledTarget& target, int32_t value);

    RunContext Ctx;
    ReferenceEngine Reference;
    std::vector<Block> Blocks; // by block number
    const Block* Current = nullptr;
    std::vector<int32_t> Registers;
};
