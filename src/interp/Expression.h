#pragma once

#include "interp/ErrorReporter.h"
#include "interp/Integer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class VariableStore;

// Expressions are handled as text, without blanks: SubstituteReferences puts the values of the
// variables in place of their names, and EvaluateExpression reduces the rest to one number by
// rewriting the innermost parenthesised group until a number is left.

enum class EvalStatus {
    Ok,
    Syntax, // not an expression of numbers, signs, + - * / and balanced parentheses
    DivisionByZero,
};
struct EvalResult {
    EvalStatus Status = EvalStatus::Ok;
    int32_t Value = 0;
};

// An ASCII letter of either case or "_": where a name may begin.
inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// A character a name may hold: an ASCII letter, "_" or a digit.
inline bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c);
}

// The text still holds a name.
bool HasLetter(std::string_view text);

// The "]" that closes the "[" at open, nested pairs skipped; npos when none does.
size_t ClosingBracket(std::string_view text, size_t open);

// Where substitution ends a name: + - * / ( ) [ ] and ",".
inline bool IsSeparator(char c) {
    switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '(':
    case ')':
    case '[':
    case ']':
    case ',':
        return true;
    default:
        return false;
    }
}

// Nothing on failure; the message has been reported (by ReadReference, or here for a "[" that
// no "]" closes).
std::optional<std::string> SubstituteReferences(VariableStore& store, ErrorReporter& errors,
                                                std::string_view text);
// Reports nothing; the caller words the failure.
EvalResult EvaluateExpression(std::string_view text);

// Collapses every run of "+" and "-" into one sign.
void FoldSigns(std::string& text);
// The value of a group without parentheses, as text; nothing for a division by zero.
std::optional<std::string> ReduceGroup(std::string text);
std::optional<std::string> ApplyOperator(std::string_view left, std::string_view right, char op);
