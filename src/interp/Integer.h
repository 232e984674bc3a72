#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// 32-bit arithmetic of the flowchart language. Every edge case (wrap-around, division by zero,
// -2147483648 / -1) is decided in ApplyIntegerOperator and nowhere else.

// The result of op ('+', '-', '*', '/') on left and right; + - * wrap around in 32 bits, /
// truncates toward zero and -2147483648 / -1 wraps to -2147483648. Nothing for a division by zero.
std::optional<int32_t> ApplyIntegerOperator(char op, int32_t left, int32_t right);

// An operand of the rewritten expression: an optional sign and decimal digits, the digits taken
// modulo 2^32 as the operators are; an empty text or a lone sign is 0.
int32_t ReadOperand(std::string_view text);

// The strict reader for numbers the user types or writes literally: an optional leading "-" and
// decimal digits only. An empty text or "-" alone is 0. A value outside the 32-bit range is
// refused rather than silently changed.
std::optional<int32_t> ParseInteger(std::string_view text);

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
