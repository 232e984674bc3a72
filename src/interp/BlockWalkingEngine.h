#pragma once

#include "interp/RunContext.h"
#include "interp/RunEngine.h"
#include "interp/RunMessages.h"
#include "interp/RunSessionSteps.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The step every engine takes: past a block's last line, the move to the block it links to; at
// a line, the highlighting around it and, after a decision's line, the exit its condition
// chooses. The engine gives what differs (Lines), with these members, which may be private if
// it befriends this class:
//   size_t LinesOfCurrentBlock();   the current block's lines made ready, and how many
//   Instruction(size_t line);       the line as the analysis window names it (UTF-8)
//   StepResult ExecuteLine(size_t line, int32_t blockKind, std::optional<bool>& condition);
// Called once for each line a run executes, so the engine's members are reached without a
// virtual call.
template <class Lines> class BlockWalkingEngine : public RunEngine {
public:
    StepResult ExecuteStep() final { return Step(); }

    FreeRunEnd RunFree(RunSession& session, RunMode mode) final {
        return session.FreeSteps([this] { return Step(); }, mode);
    }

protected:
    explicit BlockWalkingEngine(const RunContext& context) : Ctx(context) {}

    bool Fail(std::string_view message) {
        Ctx.Errors.ReportRunError(message);
        return false;
    }

    RunContext Ctx;

private:
    // Inlined into the free run's loop, which is what RunFree is for.
    [[gnu::always_inline]] StepResult Step() {
        RunState& state = Ctx.State;
        Lines& lines = static_cast<Lines&>(*this);
        const size_t count = lines.LinesOfCurrentBlock();
        const TBlock& block = Ctx.Chart[state.CurrentBlock];
        const auto line = static_cast<size_t>(state.CurrentLine);
        ++state.CurrentLine;
        if (line >= count) {
            if (state.LineNamed) {
                state.LineNamed = false;
                Ctx.View.SetInstructionText({});
            }
            return MoveTo(block.Next);
        }
        if (state.Highlighting) {
            Ctx.Host.Redraw(rmRunStep);
            Ctx.View.SetInstructionText(lines.Instruction(line));
            state.LineNamed = true;
        }
        std::optional<bool> condition;
        const StepResult result = lines.ExecuteLine(line, block.Kind, condition);
        if (result != StepResult::Done) {
            return result;
        }
        if (state.Highlighting) {
            Ctx.Host.Redraw(rmRunStep);
        }
        if (block.Kind == bkDecision) {
            return MoveTo(!condition ? block.Next
                                     : (*condition ? block.YesExit() : block.NoExit()));
        }
        return StepResult::Done;
    }

    StepResult MoveTo(int32_t block) {
        // A link to a block that does not exist (a damaged file) counts as no link.
        if (!Ctx.Chart.IsBlock(block)) {
            Fail(NoNextBlock);
            return StepResult::Failed;
        }
        Ctx.State.CurrentBlock = block;
        Ctx.State.CurrentLine = 0;
        return StepResult::Done;
    }
};
