#pragma once

#include "interp/Expression.h"
#include "interp/VariableStore.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An expression whose references have already been read into registers, computed without
// rewriting text. Ordinary integer arithmetic gives what the rewriting gives as long as no value
// on the way reaches the edge of the 32-bit range and nothing is divided by zero; in any other
// case the text the rewriting would see is put together and rewritten, so the result is always
// the rewriting's own.
class CompiledFormula {
public:
    // The deepest nesting of pending operands a formula may need.
    static constexpr int StackLimit = 32;

    // Building, in the order the text is read: text pieces as written, element references as
    // registers, plain names as variables (element [1,1,1], which every variable has, so reading
    // it can neither fail nor grow anything and may happen when the formula is computed);
    // operations in postfix order.
    void AppendText(std::string_view text) { Pieces.back().Text += text; }
    void AppendRegister(int32_t reg);
    void AppendVariable(int32_t variable);
    void PushNumber(int32_t value);
    void PushRegister(int32_t reg);
    void PushVariable(int32_t variable);
    void Negate();
    // op is '+', '-', '*' or '/'.
    void Apply(char op);
    int Depth() const { return MaxDepth; }

    EvalResult Evaluate(const int32_t* registers, const VariableStore& store) const {
        // The two shapes most lines have, one operand and one operation on two, without a stack.
        int64_t value = 0;
        if (Form == Shape::Single) {
            value = Operand(First, registers, store);
            if (Exact(value)) {
                return {EvalStatus::Ok, static_cast<int32_t>(value)};
            }
        } else if (Form == Shape::Binary) {
            const int64_t left = Operand(First, registers, store);
            const int64_t right = Operand(Second, registers, store);
            if (Exact(left) && Exact(right) && Combine(Operation, left, right, value)) {
                return {EvalStatus::Ok, static_cast<int32_t>(value)};
            }
        }
        return EvaluateWithStack(registers, store);
    }
    // The formula as the rewriting sees it once the values are put in.
    std::string Text(const int32_t* registers, const VariableStore& store) const;

    // One operand of a formula of at most one operation.
    struct Term {
        enum class From : uint8_t { Number, Register, Variable };
        From Source = From::Number;
        int32_t Value = 0; // the number, the register or the variable
    };
    // A formula that is one operand, or one of + - * / on two.
    struct SimpleForm {
        Term Left;
        char Operation = 0; // 0: Left alone
        Term Right;
    };
    // Nothing for a formula of any other shape.
    std::optional<SimpleForm> Simple() const;

private:
    // The operands come first: a kind up to Variable is an operand.
    enum class OpKind : uint8_t {
        Number,
        Register,
        Variable,
        Negate,
        Add,
        Subtract,
        Multiply,
        Divide
    };
    struct Op {
        OpKind Kind;
        int32_t Operand; // the number, the register or the variable
    };
    // The value put in after a piece of text.
    enum class Slot : uint8_t { None, Register, Variable };
    struct Piece {
        std::string Text;
        Slot Kind = Slot::None;
        int32_t Source = 0;
    };

    // Values the rewriting handles like ordinary numbers: -2147483648 is left out, because its
    // digits alone read as a negative number once the sign in front is taken for an operator.
    static bool Exact(int64_t value) {
        return value >= -std::numeric_limits<int32_t>::max() &&
               value <= std::numeric_limits<int32_t>::max();
    }
    static bool IsOperand(const Op& op) { return op.Kind <= OpKind::Variable; }
    static int64_t Operand(const Op& op, const int32_t* registers, const VariableStore& store) {
        switch (op.Kind) {
        case OpKind::Register:
            return registers[op.Operand];
        case OpKind::Variable:
            return store.FirstElement(op.Operand);
        default:
            return op.Operand;
        }
    }
    // left op right (right alone for Negate) in ordinary arithmetic; false where that may not be
    // what the rewriting gives.
    static bool Combine(OpKind kind, int64_t left, int64_t right, int64_t& value) {
        switch (kind) {
        case OpKind::Negate:
            value = -right;
            return true;
        case OpKind::Add:
            value = left + right;
            break;
        case OpKind::Subtract:
            value = left - right;
            break;
        case OpKind::Multiply:
            value = left * right;
            break;
        case OpKind::Divide:
            if (right == 0) {
                return false;
            }
            value = left / right;
            return true;
        default:
            return false;
        }
        return Exact(value);
    }
    EvalResult EvaluateWithStack(const int32_t* registers, const VariableStore& store) const;
    void Push(Op op);
    // Replaces the last operation(s) by their value when ordinary arithmetic is exact for them.
    bool Fold(OpKind kind);

    // The code's shape, kept up to date as it is built.
    enum class Shape : uint8_t { Single, Binary, Other };
    void Reshape();

    std::vector<Op> Code;
    Shape Form = Shape::Other;
    Op First{};
    Op Second{};
    OpKind Operation = OpKind::Add;
    std::vector<Piece> Pieces{Piece{}};
    int StackDepth = 0;
    int MaxDepth = 0;
};
