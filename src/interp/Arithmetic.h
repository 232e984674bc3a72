#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An expression of numbers only, as text without blanks, reduced to one number by rewriting the
// innermost parenthesised group until a number is left.

enum class EvalStatus {
    Ok,
    Syntax, // not an expression of numbers, signs, + - * / and balanced parentheses
    DivisionByZero,
};
struct EvalResult {
    EvalStatus Status = EvalStatus::Ok;
    int32_t Value = 0;
};

// Reports nothing; the caller words the failure.
EvalResult EvaluateExpression(std::string_view text);

// Collapses every run of "+" and "-" into one sign.
void FoldSigns(std::string& text);
// The value of a group without parentheses, as text; nothing for a division by zero.
std::optional<std::string> ReduceGroup(std::string text);
std::optional<std::string> ApplyOperator(std::string_view left, std::string_view right, char op);
