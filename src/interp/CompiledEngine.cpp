#include "interp/CompiledEngine.h"

#include "core/Windows1250.h"
#include "interp/LineText.h"
#include "interp/RunMessages.h"
#include "interp/RunPreparation.h"

bool CompiledEngine::Prepare() {
    Blocks.assign(static_cast<size_t>(Ctx.Chart.Count()) + 1, Block{});
    Current = nullptr;
    return PrepareRun(Ctx);
}

const CompiledEngine::Block& CompiledEngine::Enter(int32_t number) {
    Block& block = Blocks[static_cast<size_t>(number)];
    if (!block.Compiled) {
        Compile(block, Ctx.Chart[number]);
    }
    return block;
}

void CompiledEngine::Compile(Block& block, const TBlock& source) {
    for (const std::string_view line : LineViews(source.TextBytes())) {
        auto code = CompileLine(ParseLine(source.Kind, line), Ctx.Store);
        if (code && static_cast<size_t>(code->Registers) > Registers.size()) {
            Registers.resize(static_cast<size_t>(code->Registers));
        }
        block.Lines.push_back({std::string(code ? std::string_view() : line),
                               Windows1250::ToUtf8(StripLeadingSpaces(line)), std::move(code)});
    }
    block.LineCount = block.Lines.size();
    block.Compiled = true;
}

// From the position, not from the last move: going back can put the run anywhere.
size_t CompiledEngine::LinesOfCurrentBlock() {
    const RunState& state = Ctx.State;
    if (state.CurrentLine == 0 || Current != &Blocks[static_cast<size_t>(state.CurrentBlock)]) {
        Current = &Enter(state.CurrentBlock);
    }
    return Current->LineCount;
}

RunEngine::StepResult CompiledEngine::ExecuteLine(size_t line, int32_t blockKind,
                                                  std::optional<bool>& condition) {
    const Line& compiled = Current->Lines[line];
    if (!compiled.Code) {
        return Reference.ExecuteText(blockKind, compiled.Text, condition);
    }
    return Execute(compiled.Code->Statement, condition);
}

RunEngine::StepResult CompiledEngine::Execute(const CompiledStatement& statement,
                                              std::optional<bool>& condition) {
    bool done = true;
    if (const auto* assignment = std::get_if<CompiledAssignment>(&statement)) {
        done = Assign(*assignment);
    } else if (const auto* decision = std::get_if<CompiledCondition>(&statement)) {
        condition = Decide(*decision);
        done = condition.has_value();
    } else if (const auto* bad = std::get_if<BadLine>(&statement)) {
        done = Fail(LineErrorMessage(bad->Error));
    }
    return done ? StepResult::Done : StepResult::Failed;
}

bool CompiledEngine::Assign(const CompiledAssignment& assignment) {
    int32_t value = 0;
    if (!Evaluate(assignment.Value, value)) {
        return false;
    }
    if (assignment.Target.Indices.empty()) {
        Ctx.Store.WriteFirst(assignment.Target.Variable, value);
        return true;
    }
    return Store(assignment.Target, value) || Fail(SyntaxNotAllowed);
}

std::optional<bool> CompiledEngine::Decide(const CompiledCondition& condition) {
    int32_t left = 0;
    int32_t right = 0;
    if (!Evaluate(condition.Left, left) || !Evaluate(condition.Right, right)) {
        return std::nullopt;
    }
    return Compare(condition.Operator, left, right);
}

bool CompiledEngine::Evaluate(const CompiledSide& side, int32_t& value) {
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

bool CompiledEngine::ReadAll(const std::vector<ElementRead>& reads) {
    for (const ElementRead& read : reads) {
        std::array<int32_t, 3> at{1, 1, 1};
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

bool CompiledEngine::ComputeIndices(const std::vector<CompiledFormula>& indices,
                                    std::array<int32_t, 3>& at, std::string_view fault) {
    for (size_t k = 0; k < indices.size(); ++k) {
        const EvalResult result = indices[k].Evaluate(Registers.data(), Ctx.Store);
        switch (result.Status) {
        case EvalStatus::Syntax:
            return Fail(BadIndexText);
        case EvalStatus::DivisionByZero:
            return Fail(fault);
        case EvalStatus::Ok:
            break;
        }
        at[k] = result.Value;
    }
    return true;
}

bool CompiledEngine::Store(const CompiledTarget& target, int32_t value) {
    std::array<int32_t, 3> at{1, 1, 1};
    return (target.Reads.empty() || ReadAll(target.Reads)) &&
           ComputeIndices(target.Indices, at, VariableStore::WriteFault) &&
           Ctx.Store.WriteResolved(target.Variable, at[0], at[1], at[2], value);
}
