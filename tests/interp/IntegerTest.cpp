/*
 * Checks the integer arithmetic and number reading of the interpreted language on 32-bit values.
 * ApplyIntegerOperator wraps +, - and * modulo 2^32, truncates division toward zero, and gives no
 * value for a zero divisor. ParseInteger refuses anything but an optional minus and digits within
 * range, while ReadOperand wraps long literals instead.
 */
#include "interp/Integer.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// One row of the table: the operator character, both operands, and the result, where nullopt
// stands for "no value" (a zero divisor).
struct OperatorCase {
    char Op;
    int32_t Left;
    int32_t Right;
    std::optional<int32_t> Expected;
};

// Traced rows: 65536*65536 is 2^32 and wraps to 0; Max*2 is 2^32-2 and wraps to -2; Min/-1 would
// be 2^31 and wraps back to Min; -7/2 truncates to -3, not -4.
TEST(ApplyIntegerOperator, EveryEdgeCaseOfTheLanguage) {
    const OperatorCase cases[] = {
        {'+', 2, 3, 5},
        {'+', Max, 1, Min},
        {'-', Min, 1, Max},
        {'-', 0, Min, Min},
        {'*', 65536, 65536, 0},
        {'*', Max, 2, -2},
        {'*', -4, 3, -12},
        {'/', 7, 2, 3},
        {'/', -7, 2, -3},
        {'/', 7, -2, -3},
        {'/', -7, -2, 3},
        {'/', Min, -1, Min},
        {'/', Min, 1, Min},
        {'/', 5, 0, std::nullopt},
        {'/', 0, 0, std::nullopt},
        {'/', Min, 0, std::nullopt},
    };
    for (const OperatorCase& c : cases) {
        EXPECT_EQ(ApplyIntegerOperator(c.Op, c.Left, c.Right), c.Expected)
            << c.Left << ' ' << c.Op << ' ' << c.Right;
    }
}

// "" and "-" give 0 rather than failing; "2147483648" is one past Max and is refused, while
// "-2147483648" is exactly Min and is accepted.
TEST(ParseInteger, AcceptsOnlyAnOptionalMinusAndDigits) {
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"42", 42},
        {"-7", -7},
        {"007", 7},
        {"", 0},
        {"-", 0},
        {"2147483647", Max},
        {"-2147483648", Min},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1a", std::nullopt},
        {"--5", std::nullopt},
        {"5.5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseInteger(text), expected) << '"' << text << '"';
    }
}

// Unlike ParseInteger, 2147483648 (2^31) wraps to Min here, and "+12" is accepted.
TEST(ReadOperand, WrapsLongLiteralsLikeTheOperators) {
    EXPECT_EQ(ReadOperand("2147483648"), Min);
    EXPECT_EQ(ReadOperand("-2147483648"), Min);
    EXPECT_EQ(ReadOperand("+12"), 12);
    EXPECT_EQ(ReadOperand(""), 0);
    EXPECT_EQ(ReadOperand("-"), 0);
}

} // namespace
