/*
 * Implements the 32-bit arithmetic of the run: the four operators with their wrap-around and
 * division cases, a lenient reader for operands of a rewritten expression, and a strict reader for
 * numbers that are typed or written literally. The strict reader refuses anything out of range
 * instead of wrapping it.
 */
#include "interp/Integer.h"

#include <limits>

std::optional<int32_t> ApplyIntegerOperator(char op, int32_t left, int32_t right) {
    // Unsigned arithmetic gives the two's-complement wrap without undefined behaviour.
    const auto l = static_cast<uint32_t>(left);
    const auto r = static_cast<uint32_t>(right);
    switch (op) {
    case '+':
        return static_cast<int32_t>(l + r);
    case '-':
        return static_cast<int32_t>(l - r);
    case '*':
        return static_cast<int32_t>(l * r);
    default:
        // Any op other than + - * is treated as division here.
        if (right == 0) {
            return std::nullopt;
        }
        if (left == std::numeric_limits<int32_t>::min() && right == -1) {
            return left; // the one quotient that does not fit wraps like the other operators
        }
        // Built-in division truncates toward zero: -7 / 2 gives -3.
        return left / right;
    }
}

int32_t ReadOperand(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    uint32_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) {
            break;
        }
        // Unsigned overflow keeps only the low 32 bits, so "4294967297" reads as 1.
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    // The sign is applied in unsigned arithmetic: "-5" gives 0U - 5 = 4294967291, which casts back
    // to -5.
    return static_cast<int32_t>(negative ? 0U - value : value);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    int64_t value = 0;
    // limit is 2147483648, the magnitude of the int32 minimum. Only a leading "-" allows it, so
    // "-2147483648" passes and "2147483648" is refused below.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Checking after every digit keeps value far inside the int64 range.
        if (value > limit) {
            return std::nullopt;
        }
    }
    if (!negative && value == limit) {
        return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}
