/*
 * Builds a formula in postfix order as its text is read, keeping two parallel records: Code for
 * direct arithmetic and Pieces for rebuilding the text with values put in. Push tracks the stack
 * depth, and Reshape tags the one-operand and one-operation shapes that Evaluate handles without a
 * stack. Fold computes operations on literal numbers while the formula is being built. Whenever
 * ordinary arithmetic may differ from the rewriting, evaluation falls back to the rebuilt text.
 */
#include "interp/CompiledFormula.h"

#include <algorithm>
#include <array>

// Closes the current piece with a register slot and opens a new, empty one for the text that
// follows, so Pieces always ends in a piece open for AppendText.
void CompiledFormula::AppendRegister(int32_t reg) {
    Pieces.back().Kind = Slot::Register;
    Pieces.back().Source = reg;
    Pieces.emplace_back();
}

void CompiledFormula::AppendVariable(int32_t variable) {
    Pieces.back().Kind = Slot::Variable;
    Pieces.back().Source = variable;
    Pieces.emplace_back();
}

// Operands deepen the stack, a binary operation pops one value, and Negate leaves the depth as it
// is. For a+b*c the operands push it to 3 before any operation, so MaxDepth becomes 3.
void CompiledFormula::Push(Op op) {
    Code.push_back(op);
    if (IsOperand(op)) {
        MaxDepth = std::max(MaxDepth, ++StackDepth);
    } else if (op.Kind != OpKind::Negate) {
        --StackDepth;
    }
    Reshape();
}

// The shape is recomputed after every push, so a Single formula turns Binary or Other as more code
// arrives.
void CompiledFormula::Reshape() {
    const bool single = Code.size() == 1 && IsOperand(Code[0]);
    const bool binary = Code.size() == 3 && IsOperand(Code[0]) && IsOperand(Code[1]);
    Form = single ? Shape::Single : binary ? Shape::Binary : Shape::Other;
    if (single || binary) {
        First = Code[0];
    }
    if (binary) {
        Second = Code[1];
        Operation = Code[2].Kind;
    }
}

void CompiledFormula::PushNumber(int32_t value) {
    Push({OpKind::Number, value});
}

void CompiledFormula::PushRegister(int32_t reg) {
    Push({OpKind::Register, reg});
}

void CompiledFormula::PushVariable(int32_t variable) {
    Push({OpKind::Variable, variable});
}

void CompiledFormula::Negate() {
    if (!Fold(OpKind::Negate)) {
        Push({OpKind::Negate, 0});
    }
}

void CompiledFormula::Apply(char op) {
    const OpKind kind = op == '+'   ? OpKind::Add
                        : op == '-' ? OpKind::Subtract
                        : op == '*' ? OpKind::Multiply
                                    : OpKind::Divide;
    if (!Fold(kind)) {
        Push({kind, 0});
    }
}

// Only literal numbers fold: 2 3 + becomes a single Number 5, while a register among the operands
// leaves the code unchanged. A division by zero, or a result at the 32-bit edge, refuses to fold,
// so the operation is kept for evaluation to hand to the rewriting.
bool CompiledFormula::Fold(OpKind kind) {
    const size_t operands = kind == OpKind::Negate ? 1 : 2;
    if (Code.size() < operands) {
        return false;
    }
    const auto first = Code.end() - static_cast<ptrdiff_t>(operands);
    if (std::any_of(first, Code.end(), [](const Op& op) { return op.Kind != OpKind::Number; })) {
        return false;
    }
    int64_t value = 0;
    // For Negate, Combine reads only right, which is Code.back(), the one operand.
    if (!Combine(kind, first->Operand, Code.back().Operand, value)) {
        return false;
    }
    Code.erase(first, Code.end());
    // The erased operands leave the depth and PushNumber adds one back, so folding 2 3 + ends one
    // level above where it began.
    StackDepth -= static_cast<int>(operands);
    PushNumber(static_cast<int32_t>(value));
    return true;
}

EvalResult CompiledFormula::EvaluateWithStack(const int32_t* registers,
                                              const VariableStore& store) const {
    // The stack holds StackLimit values, so the code must not nest deeper than that; Depth reports
    // how deep it goes.
    std::array<int64_t, StackLimit> stack;
    size_t top = 0;
    for (const Op& op : Code) {
        bool exact = true;
        if (IsOperand(op)) {
            stack[top] = Operand(op, registers, store);
            // An operand outside the exact range, such as -2147483648 read from a register, also
            // sends the whole formula to the rewriting.
            exact = Exact(stack[top++]);
        } else if (op.Kind == OpKind::Negate) {
            // Negation needs no check, because the exact range is symmetric around zero.
            stack[top - 1] = -stack[top - 1];
        } else {
            --top;
            exact = Combine(op.Kind, stack[top - 1], stack[top], stack[top - 1]);
        }
        if (!exact) {
            // On any inexact step the partial result is dropped and the rebuilt text is evaluated
            // instead, so the value and any error are the rewriting's own.
            return EvaluateExpression(Text(registers, store));
        }
    }
    return {EvalStatus::Ok, static_cast<int32_t>(stack[0])};
}

// Interleaves each piece's literal text with the current value of its register, or of its
// variable's first element.
std::string CompiledFormula::Text(const int32_t* registers, const VariableStore& store) const {
    std::string text;
    for (const Piece& piece : Pieces) {
        text += piece.Text;
        if (piece.Kind == Slot::Register) {
            text += std::to_string(registers[piece.Source]);
        } else if (piece.Kind == Slot::Variable) {
            text += std::to_string(store.FirstElement(piece.Source));
        }
    }
    return text;
}

std::optional<CompiledFormula::SimpleForm> CompiledFormula::Simple() const {
    const auto term = [](const Op& op) {
        const Term::From source = op.Kind == OpKind::Register   ? Term::From::Register
                                  : op.Kind == OpKind::Variable ? Term::From::Variable
                                                                : Term::From::Number;
        return Term{source, op.Operand};
    };
    if (Form == Shape::Single) {
        return SimpleForm{term(First), 0, {}};
    }
    // A binary shape whose operation is Negate is refused, so callers only ever see + - * or /.
    if (Form != Shape::Binary || Operation == OpKind::Negate) {
        return std::nullopt;
    }
    const char operation = Operation == OpKind::Add        ? '+'
                           : Operation == OpKind::Subtract ? '-'
                           : Operation == OpKind::Multiply ? '*'
                                                           : '/';
    return SimpleForm{term(First), operation, term(Second)};
}
