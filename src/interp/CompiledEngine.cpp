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
    const std::string_view text = source.TextBytes();
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\r', start);
        block.Texts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    for (const std::string& line : block.Texts) {
        auto code = CompileLine(ParseLine(source.Kind, line), Ctx.Store);
        if (code && static_cast<size_t>(code->Registers) > Registers.size()) {
            Registers.resize(static_cast<size_t>(code->Registers));
        }
        block.Lines.push_back({Windows1250::ToUtf8(StripLeadingSpaces(line)), std::move(code)});
    }
    block.LineCount = block.Lines.size();
    block.Compiled = true;
}

bool CompiledEngine::Fail(std::string_view message) {
    Ctx.Errors.ReportRunError(message);
    return false;
}

bool CompiledEngine::MoveTo(int32_t block) {
    if (!Ctx.Chart.IsBlock(block)) {
        return Fail(NoNextBlock);
    }
    Ctx.State.CurrentBlock = block;
    Ctx.State.CurrentLine = 0;
    return true;
}

RunEngine::StepResult CompiledEngine::ExecuteStep() {
    RunState& state = Ctx.State;
    // From the position, not from the last move: going back can put the run anywhere.
    if (state.CurrentLine == 0 || Current != &Blocks[static_cast<size_t>(state.CurrentBlock)]) {
        Current = &Enter(state.CurrentBlock);
    }
    const TBlock& block = Ctx.Chart[state.CurrentBlock];
    const auto next = static_cast<size_t>(state.CurrentLine);
    if (next >= Current->LineCount) {
        ++state.CurrentLine;
        if (state.LineNamed) {
            state.LineNamed = false;
            Ctx.View.SetInstructionText({});
        }
        return MoveTo(block.Next) ? StepResult::Done : StepResult::Failed;
    }
    const Line& line = Current->Lines[next];
    if (!line.Code) {
        // The text engine splits the block itself only when it starts it.
        if (state.CurrentLine > 0) {
            state.BlockLines = Current->Texts;
        }
        return Reference.ExecuteStep();
    }
    ++state.CurrentLine;
    if (state.Highlighting) {
        Ctx.Host.Redraw(rmRunStep);
        Ctx.View.SetInstructionText(line.Instruction);
        state.LineNamed = true;
    }
    std::optional<bool> condition;
    const StepResult result = Execute(line.Code->Statement, condition);
    if (result != StepResult::Done) {
        return result;
    }
    if (state.Highlighting) {
        Ctx.Host.Redraw(rmRunStep);
    }
    if (block.Kind == bkDecision) {
        const int32_t exit =
            !condition ? block.Next : (*condition ? block.YesExit() : block.NoExit());
        return MoveTo(exit) ? StepResult::Done : StepResult::Failed;
    }
    return StepResult::Done;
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
            return Fail(VariableStore::BadIndex);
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
