#pragma once

#include "interp/Arithmetic.h"
#include "interp/ErrorReporter.h"
#include "interp/Integer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class VariableStore;

// Expressions are handled as text, without blanks: SubstituteReferences puts the values of the
// variables in place of their names, and EvaluateExpression (Arithmetic.h) reduces the rest to
// one number.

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
// Like WriteReference (ReferenceText.h), but the index may still hold names; their errors go to
// errors.
bool AssignReference(VariableStore& store, ErrorReporter& errors, std::string_view reference,
                     int32_t value);
