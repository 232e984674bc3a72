/*
 * Evaluates an integer expression given as text by rewriting it. EvaluateExpression checks the
 * form, then repeatedly takes the innermost parenthesised group, folds its signs and lets
 * ReduceGroup rewrite it into one number. ReduceOperations finds an operator, cuts out its
 * operands, has ApplyOperator compute the result and splices that back in, folding signs after
 * each step.
 */
#include "interp/Arithmetic.h"

#include "interp/Integer.h"

namespace {

// Numbers, signs, the four operators and parentheses in the order of an expression. Anything
// else (an empty text, "()", "2(3)", "5.5", "1)+(2") has no value.
bool IsWellFormed(std::string_view text) {
    int depth = 0;
    bool expectOperand = true;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (expectOperand) {
            // Any number of leading signs is accepted, as in "--5"; FoldSigns merges them later.
            if (c == '+' || c == '-') {
                ++i;
            } else if (c == '(') {
                ++depth;
                ++i;
            } else if (IsDigit(c)) {
                while (i < text.size() && IsDigit(text[i])) {
                    ++i;
                }
                expectOperand = false;
            } else {
                return false;
            }
        } else if (c == ')') {
            if (depth-- == 0) {
                return false;
            }
            ++i;
        } else if (c == '+' || c == '-' || c == '*' || c == '/') {
            expectOperand = true;
            ++i;
        } else {
            return false;
        }
    }
    return !expectOperand && depth == 0;
}

size_t DigitsBefore(const std::string& text, size_t end) {
    size_t start = end;
    while (start > 0 && IsDigit(text[start - 1])) {
        --start;
    }
    return start;
}

size_t DigitsFrom(const std::string& text, size_t start) {
    while (start < text.size() && IsDigit(text[start])) {
        ++start;
    }
    return start;
}

// Replaces the leftmost operation of one kind found by find, until none is left; the result
// keeps the value of the text whatever stood before the left operand.
template <typename Find> bool ReduceOperations(std::string& text, Find find, bool signedRight) {
    for (size_t op = find(text); op != std::string::npos; op = find(text)) {
        size_t left = DigitsBefore(text, op);
        // A "-" before the left number is taken as its sign, so in "5-3*2" the product is taken of
        // -3 and 2, and -6 spliced back gives "5-6".
        const bool leftNegative = left > 0 && text[left - 1] == '-';
        if (leftNegative) {
            --left;
        }
        size_t rightEnd = op + 1;
        // Only multiplication and division take a signed right operand, as in "2*-3"; FoldSigns
        // leaves no sign directly after a + or -.
        if (signedRight && rightEnd < text.size() &&
            (text[rightEnd] == '+' || text[rightEnd] == '-')) {
            ++rightEnd;
        }
        rightEnd = DigitsFrom(text, rightEnd);
        auto result =
            ApplyOperator(std::string_view(text).substr(left, op - left),
                          std::string_view(text).substr(op + 1, rightEnd - op - 1), text[op]);
        if (!result) {
            return false;
        }
        const bool resultNegative = result->front() == '-';
        // In "4-2*-3" the product of -2 and -3 is 6, and the "+" keeps the subtraction as an
        // addition: "4+6".
        if (left > 0 && !resultNegative && leftNegative) {
            result->insert(0, 1, '+'); // the "-" stood for a subtraction
        } else if (left > 0 && resultNegative && text[left - 1] == '+') {
            --left; // the result's own sign replaces the "+" in front
        }
        text.replace(left, rightEnd - left, *result);
        FoldSigns(text);
    }
    return true;
}

} // namespace

EvalResult EvaluateExpression(std::string_view text) {
    if (!IsWellFormed(text)) {
        return {EvalStatus::Syntax, 0};
    }
    std::string t;
    t.reserve(text.size() + 2);
    t += '(';
    t += text;
    t += ')';
    // The first ")" closes an innermost group, whose "(" is the nearest one before it. "(1+2)*3"
    // is wrapped, reduced to "(3*3)", then to "9".
    for (size_t close = t.find(')'); close != std::string::npos; close = t.find(')')) {
        const size_t open = t.rfind('(', close);
        std::string group = t.substr(open + 1, close - open - 1);
        FoldSigns(group);
        const auto reduced = ReduceGroup(std::move(group));
        if (!reduced) {
            return {EvalStatus::DivisionByZero, 0};
        }
        t.replace(open, close - open + 1, *reduced);
    }
    return {EvalStatus::Ok, ReadOperand(t)};
}

void FoldSigns(std::string& text) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool sign = c == '+' || c == '-';
        if (sign && out > 0 && (text[out - 1] == '+' || text[out - 1] == '-')) {
            // Two signs in a row become one, "+" when they are alike and "-" when not, so "3--2"
            // becomes "3+2". Writing at out, which never passes i, lets this work in place.
            text[out - 1] = (text[out - 1] == c) ? '+' : '-';
        } else {
            text[out++] = c;
        }
    }
    text.resize(out);
}

std::optional<std::string> ReduceGroup(std::string text) {
    const auto multiplicative = [](const std::string& t) { return t.find_first_of("*/"); };
    // The search starts at 1 so that a leading minus, the first number's own sign, is not taken
    // for an operator.
    const auto subtraction = [](const std::string& t) { return t.find('-', 1); };
    const auto addition = [](const std::string& t) { return t.find('+'); };
    // Products and quotients come first, then subtractions from left to right, each folded into
    // the number before it: "1-2-3" becomes "-1-3", then "-4".
    if (!ReduceOperations(text, multiplicative, true) ||
        !ReduceOperations(text, subtraction, false)) {
        return std::nullopt;
    }
    // A leading "+", as in "+3+4", would otherwise be found as an addition with no left operand.
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
    ReduceOperations(text, addition, false);
    return text;
}

std::optional<std::string> ApplyOperator(std::string_view left, std::string_view right, char op) {
    const auto result = ApplyIntegerOperator(op, ReadOperand(left), ReadOperand(right));
    if (!result) {
        return std::nullopt;
    }
    return std::to_string(*result);
}
