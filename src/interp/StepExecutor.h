#pragma once

#include "interp/RunContext.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Runs a flowchart one line at a time: assignments, `set` fills, conditions, `read` and `write`.
class StepExecutor {
public:
    enum class StepResult {
        Done,
        Failed, // an error was reported, which ended the run
        Ended,  // the user ended the run from the input/output dialog
    };

    explicit StepExecutor(const RunContext& context) : Ctx(context) {}

    // Executes the next line of the current block, or moves on when the block is finished.
    StepResult ExecuteStep();

    // Stores a nested parenthesised list, the innermost list along the first index.
    // Messages are reported here.
    bool FillArray(std::string_view name, std::string_view text);
    bool FillRow(std::string_view name, std::string_view list, int32_t y, int32_t z);

    // What the input dialog does with a text typed for `read target`.
    ValueEntry::Result EnterValue(std::string_view target, std::string_view typed);

private:
    bool Fail(std::string_view message);
    StepResult FailStep(std::string_view message);
    void SplitBlockLines();
    // One line that is not skipped; a condition's outcome goes to condition.
    StepResult RunLine(int32_t kind, std::string_view line, bool fill,
                       std::optional<bool>& condition);
    bool Assign(std::string line, bool fill);
    // The exit the condition chooses, or nothing after a reported error.
    std::optional<bool> Condition(std::string_view line);
    bool EvaluateSide(std::string_view text, int32_t& value);
    StepResult Read(std::string_view reference);
    StepResult Write(std::string_view reference);
    bool MoveTo(int32_t block);

    RunContext Ctx;
};
