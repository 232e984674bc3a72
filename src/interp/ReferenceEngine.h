#pragma once

#include "interp/BlockWalkingEngine.h"
#include "interp/LineParser.h"
#include "interp/RunContext.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The engine that runs each line as text: parsed when its turn comes, its expressions evaluated
// by rewriting them until one number is left. Assignments, `set` fills, conditions, `read` and
// `write`.
class ReferenceEngine final : public BlockWalkingEngine<ReferenceEngine> {
public:
    explicit ReferenceEngine(const RunContext& context) : BlockWalkingEngine(context) {}

    bool Prepare() override;
    // One line of a block of blockKind, given as its text (Windows-1250); a condition's outcome
    // goes to condition. The compiled engine leaves the lines it does not compile to this.
    StepResult ExecuteText(int32_t blockKind, std::string_view line,
                           std::optional<bool>& condition);

private:
    friend class BlockWalkingEngine<ReferenceEngine>;

    size_t LinesOfCurrentBlock();
    std::string Instruction(size_t line) const;
    StepResult ExecuteLine(size_t line, int32_t blockKind, std::optional<bool>& condition) {
        return ExecuteText(blockKind, BlockLines[line], condition);
    }
    StepResult FailStep(std::string_view message);
    StepResult Execute(const Statement& statement, std::optional<bool>& condition);
    bool Assign(const Assignment& assignment);
    StepResult Read(std::string_view reference);
    StepResult Write(std::string_view reference);
    // Stores a nested parenthesised list, the innermost list along the first index.
    // Messages are reported here.
    bool FillArray(std::string_view name, std::string_view text);
    bool FillRow(std::string_view name, std::string_view list, int32_t y, int32_t z);
    // What the input dialog does with a text typed for `read target`.
    ValueEntry::Result EnterValue(std::string_view target, std::string_view typed);

    // The lines of block LinesOf, split when the run comes to it.
    std::vector<std::string> BlockLines;
    int32_t LinesOf = 0;
};
