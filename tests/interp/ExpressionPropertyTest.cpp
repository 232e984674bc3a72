// The text-rewriting evaluator against ordinary precedence parsing, over generated expressions.
#include "interp/Expression.h"
#include "interp/Integer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Ordinary integer arithmetic with the language's rules: sign runs, * and / before + and -,
// left to right, each operation through ApplyIntegerOperator.
class Reference {
public:
    // Text is a view, so the string it views must outlive the Reference, as the loop's text does
    // in the test.
    explicit Reference(std::string_view text) : Text(text) {}

    // A division by zero anywhere makes the whole result DivisionByZero with value 0, even though
    // parsing went on with 0 in place of the quotient.
    EvalResult Evaluate() {
        const int32_t value = Sum();
        if (DividedByZero) {
            return {EvalStatus::DivisionByZero, 0};
        }
        return {EvalStatus::Ok, value};
    }

private:
    // Left-associative: for 10-2-3 the loop computes (10-2)-3 = 5.
    int32_t Sum() {
        int32_t value = Product();
        while (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) {
            const char op = Text[Pos++];
            value = Apply(op, value, Product());
        }
        return value;
    }
    int32_t Product() {
        int32_t value = Factor();
        while (Pos < Text.size() && (Text[Pos] == '*' || Text[Pos] == '/')) {
            const char op = Text[Pos++];
            value = Apply(op, value, Factor());
        }
        return value;
    }
    // Expects well-formed generator output: it reads Text[Pos] without a bounds check and steps
    // over the closing bracket without looking at it.
    int32_t Factor() {
        bool negative = false;
        // Each minus flips the sign, so --5 gives 5 and -+-5 gives 5.
        while (Text[Pos] == '+' || Text[Pos] == '-') {
            negative ^= Text[Pos++] == '-';
        }
        int32_t value = 0;
        if (Text[Pos] == '(') {
            ++Pos;
            value = Sum();
            ++Pos; // ")"
        } else {
            const size_t start = Pos;
            while (Pos < Text.size() && IsDigit(Text[Pos])) {
                ++Pos;
            }
            value = ReadOperand(Text.substr(start, Pos - start));
        }
        // Negation is 0 - value through Apply. Negating -2147483648 has the exact value
        // 2147483648, which no 32-bit result equals, so it marks the expression Unsettled.
        return negative ? Apply('-', 0, value) : value;
    }
    int32_t Apply(char op, int32_t left, int32_t right) {
        const auto result = ApplyIntegerOperator(op, left, right);
        // An empty result from ApplyIntegerOperator is taken as division by zero, and the value
        // continues as 0.
        DividedByZero |= !result;
        // Outside the 32-bit range the value of a whole expression is not settled: the two
        // ways need only agree while every intermediate value fits.
        const int64_t l = left;
        const int64_t r = right;
        const int64_t exact = op == '+'   ? l + r
                              : op == '-' ? l - r
                              : op == '*' ? l * r
                              : r != 0    ? l / r
                                          : 0;
        // For example, 65536*65536 is exactly 4294967296, which no 32-bit result equals, so the
        // test skips this expression.
        Unsettled |= result && exact != *result;
        return result.value_or(0);
    }

    std::string_view Text;
    size_t Pos = 0;
    bool DividedByZero = false;

public:
    bool Unsettled = false;
};

class Generator {
public:
    explicit Generator(unsigned seed) : Random(seed) {}

    // Builds one to four operands joined by random operators.
    std::string Expression(int depth) {
        std::string text = Operand(depth);
        const int operations = Pick(0, 3);
        for (int i = 0; i < operations; ++i) {
            text += "+-*/"[Pick(0, 3)];
            text += Operand(depth);
        }
        return text;
    }

private:
    std::string Operand(int depth) {
        // A quarter of the operands get a run of one to three signs, each + or - at random.
        std::string text(static_cast<size_t>(Pick(0, 3) == 0 ? Pick(1, 3) : 0), '+');
        for (char& sign : text) {
            sign = Pick(0, 1) ? '-' : '+';
        }
        // Nesting stops at depth 0, so Expression(3) nests brackets at most three levels deep.
        if (depth > 0 && Pick(0, 3) == 0) {
            return text + "(" + Expression(depth - 1) + ")";
        }
        // Values that push products and sums past 2147483647. For example, 46341*46341 is
        // 2147488281.
        static const char* const Big[] = {"2147483647", "2147483646", "65536", "46341"};
        return text + (Pick(0, 9) == 0 ? Big[Pick(0, 3)] : std::to_string(Pick(0, 20)));
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }

    std::mt19937 Random;
};

TEST(ExpressionProperty, RewritingAgreesWithPrecedenceParsing) {
    // A fixed seed draws the same expressions on every run, so the text printed with a failure
    // reproduces it.
    Generator generator(20261213);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = generator.Expression(3);
        Reference reference(text);
        const EvalResult expected = reference.Evaluate();
        if (reference.Unsettled) {
            continue;
        }
        ++compared;
        const EvalResult actual = EvaluateExpression(text);
        ASSERT_EQ(actual.Status, expected.Status) << text;
        ASSERT_EQ(actual.Value, expected.Value) << text;
    }
    // Fails if the generator produces so many unsettled expressions that few get compared.
    EXPECT_GT(compared, 15000);
}

} // namespace
