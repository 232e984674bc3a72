#pragma once

#include "interp/LineParser.h"
#include "interp/RunContext.h"
#include "interp/RunEngine.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The engine that runs each line as text: parsed when its turn comes, its expressions evaluated
// by rewriting them until one number is left. Assignments, `set` fills, conditions, `read` and
// `write`.
class ReferenceEngine final : public RunEngine {
public:
    explicit ReferenceEngine(const RunContext& context) : Ctx(context) {}

    bool Prepare() override;
    StepResult ExecuteStep() override;

private:
    bool Fail(std::string_view message);
    StepResult FailStep(std::string_view message);
    void SplitBlockLines();
    // A condition's outcome goes to condition.
    StepResult Execute(const Statement& statement, std::optional<bool>& condition);
    bool Assign(const Assignment& assignment);
    StepResult Read(std::string_view reference);
    StepResult Write(std::string_view reference);
    bool MoveTo(int32_t block);
    // Stores a nested parenthesised list, the innermost list along the first index.
    // Messages are reported here.
    bool FillArray(std::string_view name, std::string_view text);
    bool FillRow(std::string_view name, std::string_view list, int32_t y, int32_t z);
    // What the input dialog does with a text typed for `read target`.
    ValueEntry::Result EnterValue(std::string_view target, std::string_view typed);

    RunContext Ctx;
};
