#pragma once

#include "interp/LineParser.h"
#include "interp/RegisterCode.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <limits>
#include <optional>

// Lines of a loop's usual shapes (RegisterCode) computed straight from the store. Such a line
// first reads and checks everything it needs, changing nothing: an element outside its array, a
// value at the edge of the 32-bit range or a division by zero leaves the whole line to its
// compiled code, which does what the rewriting does, growth and messages included. Only then is
// its one value stored.
class RegisterLines {
public:
    explicit RegisterLines(VariableStore& store) : Store(store) {}

    // False, with nothing changed, where the compiled code must run the line.
    [[gnu::always_inline]] bool Run(const RegisterLine& code, std::optional<bool>& condition) {
        int64_t left = 0;
        int64_t right = 0;
        switch (code.What) {
        case RegisterLine::Kind::AddToName:
            left = Store.FirstElement(code.Target.Variable);
            right = left + code.Value.Left.Value;
            if (!Exact(left) || !Exact(right)) {
                return false;
            }
            Store.WriteFirst(code.Target.Variable, static_cast<int32_t>(right));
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

private:
    // Values the rewriting handles like ordinary numbers (CompiledFormula).
    static bool Exact(int64_t value) {
        return value >= -std::numeric_limits<int32_t>::max() &&
               value <= std::numeric_limits<int32_t>::max();
    }
    [[gnu::always_inline]] bool Compute(const RegisterExpression& expression,
                                        int64_t& value) const {
        int64_t right = 0;
        if (!Load(expression.Left, value)) {
            return false;
        }
        if (expression.Operation == 0) {
            return true;
        }
        if (!Load(expression.Right, right)) {
            return false;
        }
        switch (expression.Operation) {
        case '+':
            value += right;
            break;
        case '-':
            value -= right;
            break;
        case '*':
            value *= right;
            break;
        default:
            if (right == 0) {
                return false;
            }
            value /= right;
            return true;
        }
        return Exact(value);
    }
    [[gnu::always_inline]] bool Load(const RegisterOperand& operand, int64_t& value) const {
        switch (operand.From) {
        case RegisterOperand::Kind::Number:
            value = operand.Value;
            return true;
        case RegisterOperand::Kind::Name:
            value = Store.FirstElement(operand.Variable);
            return Exact(value);
        case RegisterOperand::Kind::Element:
            break;
        }
        int64_t index = 0;
        if (!Index(operand, index)) {
            return false;
        }
        const int32_t* element = Store.ElementInside(operand.Variable, index);
        value = element != nullptr ? *element : std::numeric_limits<int32_t>::min();
        return Exact(value);
    }
    [[gnu::always_inline]] bool Index(const RegisterOperand& element, int64_t& index) const {
        index = element.Value;
        if (element.Index == 0) {
            return true;
        }
        const int64_t base = Store.FirstElement(element.Index);
        index += base;
        return Exact(base) && Exact(index);
    }
    [[gnu::always_inline]] bool Assign(const RegisterOperand& target, int32_t value) {
        if (target.From == RegisterOperand::Kind::Name) {
            Store.WriteFirst(target.Variable, value);
            return true;
        }
        int64_t index = 0;
        if (!Index(target, index) || Store.ElementInside(target.Variable, index) == nullptr) {
            return false;
        }
        return Store.WriteResolved(target.Variable, static_cast<int32_t>(index), 1, 1, value);
    }

    VariableStore& Store;
};
