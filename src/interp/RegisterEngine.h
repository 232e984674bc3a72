#pragma once

#include "interp/BlockWalkingEngine.h"
#include "interp/CompiledBlocks.h"
#include "interp/CompiledLines.h"
#include "interp/RegisterCode.h"
#include "interp/RunContext.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The compiled engine with the lines of a loop's usual shapes (RegisterCode) computed straight
// from the store. Such a line first reads and checks everything it needs, changing nothing: an
// element outside its array, a value at the edge of the 32-bit range or a division by zero sends
// the whole line to its compiled code, which does what the rewriting does, growth and messages
// included. Only then is its one value stored.
class RegisterEngine final : public BlockWalkingEngine<RegisterEngine> {
public:
    explicit RegisterEngine(const RunContext& context)
        : BlockWalkingEngine(context), Lines(context) {}

    bool Prepare() override;

private:
    friend class BlockWalkingEngine<RegisterEngine>;

    struct Block {
        bool Compiled = false;
        std::vector<CompiledLines::Line> Lines;
        std::vector<RegisterLine> Code; // by line, as Lines
        size_t LineCount = 0;
    };

    size_t LinesOfCurrentBlock();
    const std::string& Instruction(size_t line) const {
        return Blocks.Last().Lines[line].Instruction;
    }
    StepResult ExecuteLine(size_t line, int32_t blockKind, std::optional<bool>& condition) {
        const Block& block = Blocks.Last();
        if (!ComputeLine(block.Code[line], condition)) {
            return Lines.Execute(block.Lines[line], blockKind, condition);
        }
        return StepResult::Done;
    }

    // Values the rewriting handles like ordinary numbers (CompiledFormula).
    static bool Exact(int64_t value) {
        return value >= -std::numeric_limits<int32_t>::max() &&
               value <= std::numeric_limits<int32_t>::max();
    }
    // False, with nothing changed, where the compiled code must run the line.
    bool ComputeLine(const RegisterLine& code, std::optional<bool>& condition) {
        int64_t left = 0;
        int64_t right = 0;
        switch (code.What) {
        case RegisterLine::Kind::AddToName:
            left = Ctx.Store.FirstElement(code.Target.Variable);
            right = left + code.Value.Left.Value;
            if (!Exact(left) || !Exact(right)) {
                return false;
            }
            Ctx.Store.WriteFirst(code.Target.Variable, static_cast<int32_t>(right));
            return true;
        case RegisterLine::Kind::CompareNames:
        case RegisterLine::Kind::CompareElements:
            if (!Load(code.Value.Left, left) || !Load(code.Right.Left, right)) {
                return false;
            }
            condition =
                Compare(code.Operator, static_cast<int32_t>(left), static_cast<int32_t>(right));
            return true;
        case RegisterLine::Kind::Decide:
            if (!Compute(code.Value, left) || !Compute(code.Right, right)) {
                return false;
            }
            condition =
                Compare(code.Operator, static_cast<int32_t>(left), static_cast<int32_t>(right));
            return true;
        case RegisterLine::Kind::Assign:
            return Compute(code.Value, left) && Assign(code.Target, static_cast<int32_t>(left));
        case RegisterLine::Kind::Compiled:
            break;
        }
        return false;
    }
    bool Compute(const RegisterExpression& expression, int64_t& value) const;
    bool Load(const RegisterOperand& operand, int64_t& value) const {
        switch (operand.From) {
        case RegisterOperand::Kind::Number:
            value = operand.Value;
            return true;
        case RegisterOperand::Kind::Name:
            value = Ctx.Store.FirstElement(operand.Variable);
            return Exact(value);
        case RegisterOperand::Kind::Element:
            break;
        }
        int64_t index = 0;
        if (!Index(operand, index)) {
            return false;
        }
        const int32_t* element = Ctx.Store.ElementInside(operand.Variable, index);
        value = element != nullptr ? *element : std::numeric_limits<int32_t>::min();
        return Exact(value);
    }
    bool Index(const RegisterOperand& element, int64_t& index) const {
        index = element.Value;
        if (element.Index == 0) {
            return true;
        }
        const int64_t base = Ctx.Store.FirstElement(element.Index);
        index += base;
        return Exact(base) && Exact(index);
    }
    bool Assign(const RegisterOperand& target, int32_t value);

    CompiledLines Lines;
    CompiledBlocks<Block> Blocks;
};
