#pragma once

#include "interp/LineCompiler.h"
#include "interp/ReferenceEngine.h"
#include "interp/RunContext.h"
#include "interp/RunEngine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A block's lines compiled once (CompileLine) and run without text against the run's store; a
// line CompileLine leaves to the text goes to a ReferenceEngine sharing the store and the run
// position, so a block may mix the two line by line. Values where ordinary arithmetic could
// differ from the rewriting (the edge of the 32-bit range, a division by zero) are computed by
// the rewriting itself (CompiledFormula). The engines that compile lines share this.
class CompiledLines {
public:
    struct Line {
        std::string Text;        // Windows-1250, for the text engine when Code is empty
        std::string Instruction; // what the analysis window shows, UTF-8
        std::optional<CompiledLine> Code;
    };

    explicit CompiledLines(const RunContext& context) : Ctx(context), Reference(context) {}

    std::vector<Line> Compile(const TBlock& source);
    RunEngine::StepResult Execute(const Line& line, int32_t blockKind,
                                  std::optional<bool>& condition);

private:
    RunEngine::StepResult Execute(const CompiledStatement& statement,
                                  std::optional<bool>& condition);
    bool Fail(std::string_view message);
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
    std::vector<int32_t> Registers;
};
