/*
 * Checks the expression evaluator, sign folding and reference substitution against fixed tables.
 * The value cases pin down precedence, left-to-right order, division that truncates toward zero,
 * and 32-bit wrapping. The failure cases pin down which texts are syntax errors and which divide
 * by zero. The Substitution fixture fills a VariableStore with scalars and a five-element array.
 * It then checks three things: the text that substitution produces, that inserted negative values
 * keep their meaning once evaluated, and that each failing text reports exactly one message to the
 * host.
 */
#include "interp/Expression.h"

#include "InterpTestSupport.h"
#include "interp/VariableStore.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    const char* Text;
    int32_t Expected;
};

TEST(EvaluateExpression, ValueTable) {
    // -5/2*2 gives -4 because -5/2 truncates to -2 before the multiplication. The literal
    // 2147483648 wraps to the smallest value, and -2147483648/-1 stays at it.
    const ValueCase cases[] = {
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"10-2-3", 5},
        {"100/7/2", 7},
        {"-7/2", -3},
        {"7/-2", -3},
        {"2-4*-3", 14},
        {"3-0*5", 3},
        {"-5/2*2", -4},
        {"2-(3-4)", 3},
        {"-(2+3)", -5},
        {"--5", 5},
        {"+5", 5},
        {"5-+3", 2},
        {"2*--3", 6},
        {"2147483647+1", -2147483647 - 1},
        {"2*(3+4)-10/3", 11},
        {"((1+2)*(3+4))", 21},
        {"1-1-1-1", -2},
        {"8-2*3+1", 3},
        {"42", 42},
        {"-1", -1},
        {"5--3", 8},
        {"5*-3", -15},
        {"--3", 3},
        {"2+3-10", -5},
        {"1+2*-3*4", -23},
        {"5-2*-3", 11},
        {"-2147483648/-1", -2147483647 - 1},
        {"2147483648", -2147483647 - 1},
        {"-(-(-(1)))", -1},
        {"100/3*3+100-100/3*3", 100},
    };
    for (const ValueCase& c : cases) {
        const EvalResult result = EvaluateExpression(c.Text);
        EXPECT_EQ(result.Status, EvalStatus::Ok) << c.Text;
        EXPECT_EQ(result.Value, c.Expected) << c.Text;
    }
}

// The empty text is a syntax error, not zero.
TEST(EvaluateExpression, TextsWithoutAValueFail) {
    const char* syntax[] = {"(2+3", "2+3)", "",  "()", "2(3)", "5.5", "1)+(2", "5*",
                            "5-",   "*5",   "+", "a",  "1,2",  "5=3", "(1)(2)"};
    for (const char* text : syntax) {
        EXPECT_EQ(EvaluateExpression(text).Status, EvalStatus::Syntax) << text;
    }
    EXPECT_EQ(EvaluateExpression("5/0").Status, EvalStatus::DivisionByZero);
    EXPECT_EQ(EvaluateExpression("1+5/(3-3)").Status, EvalStatus::DivisionByZero);
}

// Each run becomes one sign: an odd number of minuses gives -, otherwise +, so 2*---3 becomes
// 2*-3.
TEST(FoldSigns, CollapsesEveryRunOfSigns) {
    const std::pair<std::string, std::string> cases[] = {
        {"--5", "+5"}, {"5-+-3", "5+3"}, {"2*---3", "2*-3"}, {"1++2", "1+2"}, {"7", "7"}};
    for (auto [text, expected] : cases) {
        FoldSigns(text);
        EXPECT_EQ(text, expected);
    }
}

class Substitution : public ::testing::Test {
protected:
    // Declare takes VarCount() after DeclareScalar as the index of the new variable, so each
    // scalar is set right after it is declared.
    Substitution() {
        Declare("a", 5);
        Declare("b", -3);
        Declare("i", 2);
        Declare("x", 10);
        Declare("x1", 7);
        // t has five elements, with extent 1 in the two other dimensions. t[3]=30 and t[2]=4,
        // while t[1,1,1] reads as 0 in the cases below.
        store.DeclareArray("t", 5, 1, 1);
        store.SetElementDirect(store.FindVariable("t"), 3, 1, 1, 30);
        store.SetElementDirect(store.FindVariable("t"), 2, 1, 1, 4);
    }
    void Declare(const char* name, int32_t value) {
        store.DeclareScalar(name);
        store.SetElementDirect(store.VarCount(), 1, 1, 1, value);
    }

    Options options;
    FakeHost host;
    VariableStore store{options, host};
};

TEST_F(Substitution, PutsValuesInPlaceOfReferences) {
    // t[t[i]-1] works out as i=2, t[2]=4, 4-1=3, and t[3]=30. Names match case-insensitively and
    // longest first, so a+x1 takes x1 rather than x. Negatives go in without brackets, so a-b
    // becomes 5--3.
    const std::pair<const char*, const char*> cases[] = {
        {"a-b", "5--3"}, {"a*b", "5*-3"},      {"-b", "--3"},       {"2*-b", "2*--3"},
        {"a+x1", "5+7"}, {"t[i+1]*2", "30*2"}, {"t[t[i]-1]", "30"}, {"A+B", "5+-3"},
        {"12", "12"},    {"(a)", "(5)"},       {"t[1,1,1]", "0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SubstituteReferences(store, host, text), expected) << text;
    }
    EXPECT_TRUE(host.Errors.empty());
}

TEST_F(Substitution, SubstitutedNegativesKeepTheirValue) {
    // The unbracketed text still evaluates correctly because a run of signs reads as one sign:
    // 5--3 is 8 and -3*-3 is 9.
    const ValueCase cases[] = {{"a-b", 8}, {"a*b", -15}, {"-b", 3}, {"2*-b", 6}, {"b*b", 9}};
    for (const ValueCase& c : cases) {
        const auto text = SubstituteReferences(store, host, c.Text);
        ASSERT_TRUE(text) << c.Text;
        EXPECT_EQ(EvaluateExpression(*text).Value, c.Expected) << c.Text;
    }
}

TEST_F(Substitution, FailuresAreReportedOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"a+y", "Błędne odwołanie do zmiennej. #2\ry"},
        {"2a", "Błędne odwołanie do zmiennej. #2\r2a"},
        {"u[1]", "Błędne odwołanie do tablicy lub tablica nie została zdefiniowana."},
        {"t[(1]", "Błędne odwołanie do tablicy."},
        {"t[1,1,1,1]", "Błędne odwołanie do tablicy."},
        {"t[1/0]", "Błędne odwołanie do zmiennej. #3"},
        {"t[i", "Niedozwolona składnia."},
        {"t[1+t[2]", "Niedozwolona składnia."},
    };
    for (const auto& [text, message] : cases) {
        // Cleared before each case, so exactly one message per failing text is checked.
        host.Errors.clear();
        EXPECT_FALSE(SubstituteReferences(store, host, text)) << text;
        EXPECT_EQ(host.Errors, std::vector<std::string>{message}) << text;
    }
}

} // namespace
