/*
 * Compiles each line of a block once and runs it against the run's store. Compile keeps raw text
 * only for lines CompileLine rejects, and grows the shared register array to the most any line
 * needs. Execute sends text lines to the reference engine and compiled ones through Assign or
 * Decide. These evaluate each side by first loading element reads into registers and then
 * computing the formula. Every failure is reported through the run's error reporter before false
 * is returned.
 */
#include "interp/CompiledLines.h"

#include "core/Windows1250.h"
#include "interp/LineText.h"
#include "interp/RunMessages.h"

std::vector<CompiledLines::Line> CompiledLines::Compile(const TBlock& source) {
    std::vector<Line> lines;
    for (const std::string_view line : LineViews(source.TextBytes())) {
        auto code = CompileLine(ParseLine(source.Kind, line), Ctx.Store);
        // Registers is shared by every line compiled here and only grows: a line needing 4 after
        // one needing 2 resizes it to 4.
        if (code && static_cast<size_t>(code->Registers) > Registers.size()) {
            Registers.resize(static_cast<size_t>(code->Registers));
        }
        // Compiled lines keep no text because they never need it; the UTF-8 Instruction is made
        // for every line, for display.
        lines.push_back({std::string(code ? std::string_view() : line),
                         Windows1250::ToUtf8(StripLeadingSpaces(line)), std::move(code)});
    }
    return lines;
}

RunEngine::StepResult CompiledLines::Execute(const Line& line, int32_t blockKind,
                                             std::optional<bool>& condition) {
    if (!line.Code) {
        return Reference.ExecuteText(blockKind, line.Text, condition);
    }
    return Execute(line.Code->Statement, condition);
}

bool CompiledLines::Fail(std::string_view message) {
    Ctx.Errors.ReportRunError(message);
    return false;
}

RunEngine::StepResult CompiledLines::Execute(const CompiledStatement& statement,
                                             std::optional<bool>& condition) {
    bool done = true;
    if (const auto* assignment = std::get_if<CompiledAssignment>(&statement)) {
        done = Assign(*assignment);
    } else if (const auto* decision = std::get_if<CompiledCondition>(&statement)) {
        // The decision's outcome goes back through condition; an empty value means an error was
        // reported and the step fails.
        condition = Decide(*decision);
        done = condition.has_value();
    } else if (const auto* bad = std::get_if<BadLine>(&statement)) {
        done = Fail(LineErrorMessage(bad->Error));
    }
    return done ? RunEngine::StepResult::Done : RunEngine::StepResult::Failed;
}

bool CompiledLines::Assign(const CompiledAssignment& assignment) {
    int32_t value = 0;
    if (!Evaluate(assignment.Value, value)) {
        return false;
    }
    // A plain name writes straight into the first element, so no index or element read is
    // involved.
    if (assignment.Target.Indices.empty()) {
        Ctx.Store.WriteFirst(assignment.Target.Variable, value);
        return true;
    }
    // When the store fails, SyntaxNotAllowed is reported after whatever the failing step reported
    // itself.
    return Store(assignment.Target, value) || Fail(SyntaxNotAllowed);
}

std::optional<bool> CompiledLines::Decide(const CompiledCondition& condition) {
    int32_t left = 0;
    int32_t right = 0;
    if (!Evaluate(condition.Left, left) || !Evaluate(condition.Right, right)) {
        return std::nullopt;
    }
    return Compare(condition.Operator, left, right);
}

bool CompiledLines::Evaluate(const CompiledSide& side, int32_t& value) {
    // Element reads come before the formula, which only reads registers; a failed read is followed
    // by SyntaxNotAllowed.
    if (!side.Reads.empty() && !ReadAll(side.Reads)) {
        return Fail(SyntaxNotAllowed);
    }
    const EvalResult result = side.Value.Evaluate(Registers.data(), Ctx.Store);
    switch (result.Status) {
    case EvalStatus::Syntax:
        return Fail(SyntaxNotAllowed);
    case EvalStatus::DivisionByZero:
        return Fail(DivisionByZeroText);
    case EvalStatus::Ok:
        break;
    }
    value = result.Value;
    return true;
}

bool CompiledLines::ReadAll(const std::vector<ElementRead>& reads) {
    for (const ElementRead& read : reads) {
        std::array<int32_t, 3> at{1, 1, 1};
        // Indices default to 1, so a reference with fewer than three indices, such as a[2],
        // resolves to element [2,1,1].
        if (!ComputeIndices(read.Indices, at, VariableStore::ReadFault)) {
            return false;
        }
        const auto value = Ctx.Store.ReadResolved(read.Variable, at[0], at[1], at[2]);
        if (!value) {
            return false;
        }
        Registers[static_cast<size_t>(read.Register)] = *value;
    }
    return true;
}

bool CompiledLines::ComputeIndices(const std::vector<CompiledFormula>& indices,
                                   std::array<int32_t, 3>& at, std::string_view fault) {
    for (size_t k = 0; k < indices.size(); ++k) {
        const EvalResult result = indices[k].Evaluate(Registers.data(), Ctx.Store);
        switch (result.Status) {
        case EvalStatus::Syntax:
            return Fail(BadIndexText);
        case EvalStatus::DivisionByZero:
            // Only DivisionByZero uses the caller's fault text, which differs between reading
            // (ReadFault) and writing (WriteFault).
            return Fail(fault);
        case EvalStatus::Ok:
            break;
        }
        at[k] = result.Value;
    }
    return true;
}

bool CompiledLines::Store(const CompiledTarget& target, int32_t value) {
    std::array<int32_t, 3> at{1, 1, 1};
    // Reads for the index formulas come first, because indices may refer to elements;
    // short-circuiting stops at the first failure, so nothing is written after an error.
    return (target.Reads.empty() || ReadAll(target.Reads)) &&
           ComputeIndices(target.Indices, at, VariableStore::WriteFault) &&
           Ctx.Store.WriteResolved(target.Variable, at[0], at[1], at[2], value);
}
