/*
 * Checks how ParseLine classifies one line of a block into a Statement, given the block's kind. A
 * line can be skipped, or it can become an assignment, a set fill, a condition, a read, a write or
 * a BadLine carrying its LineError. The expectations show that blanks are removed from names and
 * expressions and that keywords need a following blank. The block kind decides which forms are
 * tried at all. Each row's Name becomes the generated test's name and is what PrintTo shows, so a
 * failure points at its row.
 */
#include "interp/LineParser.h"

#include "core/Block.h"

#include <gtest/gtest.h>

namespace {

// Name becomes part of a gtest test name, so it must be unique and use only letters, digits and
// '_'.
struct LineCase {
    const char* Name;
    // An int32_t rather than BlockKind, so rows can pass an out-of-range kind such as 99.
    int32_t Kind;
    const char* Line;
    Statement Expected;
};

// gtest calls this to print a parameter; without it the struct would be dumped as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.Name;
}

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, ParseAsTheRunUnderstandsThem) {
    const LineCase& c = GetParam();
    // Compares whole Statement values, so the kind and every extracted part (name, expression,
    // comparison) must match; the line is printed on failure.
    EXPECT_EQ(ParseLine(c.Kind, c.Line), c.Expected) << c.Line;
}

// Shared expectation for lines that match no instruction form allowed in their block.
constexpr BadLine NoInstruction{LineError::NoInstruction};

// Traced rows: in a process, "a===b" takes "==" as the assignment, so the expression keeps "=b";
// in a decision, "set t=1" is a plain condition whose blank is removed, giving left side "sett";
// "a<b>c" gathers the operator characters '<' and '>' into "<>", leaving "bc" on the right;
// "dimx=1" is an assignment because "dim" needs a following blank; kind 99 still skips a comment
// but refuses "a=1".
const LineCase LineCases[] = {
    // Lines that do nothing, whatever the block.
    {"EmptyLine", bkProcess, "", SkippedLine{}},
    {"BlanksOnly", bkProcess, "   ", SkippedLine{}},
    {"Comment", bkProcess, "' a=1", SkippedLine{}},
    {"CommentAfterBlanks", bkDecision, "   'a<b", SkippedLine{}},
    {"CommentInInputOutput", bkInputOutput, "  ' read a", SkippedLine{}},
    {"BlanksInInputOutput", bkInputOutput, "  ", SkippedLine{}},
    {"Declaration", bkProcess, "  DIM t[3]", SkippedLine{}},
    {"DeclarationInADecision", bkDecision, "dim a<b", SkippedLine{}},
    {"DeclarationInInputOutput", bkInputOutput, "dim read", SkippedLine{}},
    {"StartLine", bkStart, "a=1", SkippedLine{}},
    {"EndLine", bkEnd, "nonsense", SkippedLine{}},
    {"NodeLine", bkNode, "x", SkippedLine{}},
    {"UnknownKindSkipsAComment", 99, "'x", SkippedLine{}},

    // Assignments: blanks go, and ":=" and "==" count as "=".
    {"Assignment", bkProcess, "  a = (2 + 2) * 2", Assignment{"a", "(2+2)*2"}},
    {"ColonEquals", bkProcess, "b := a*2", Assignment{"b", "a*2"}},
    {"DoubleEquals", bkProcess, "c==b-1", Assignment{"c", "b-1"}},
    {"TripleEqualsLeavesOneInTheExpression", bkProcess, "a===b", Assignment{"a", "=b"}},
    {"SecondEqualsBelongsToTheExpression", bkProcess, "a=b=3", Assignment{"a", "b=3"}},
    {"EmptyExpression", bkProcess, "a=", Assignment{"a", ""}},
    {"IndexedTarget", bkProcess, "t[ i + 1 ] = 2", Assignment{"t[i+1]", "2"}},
    {"DimWithoutBlankIsAName", bkProcess, "dimx=1", Assignment{"dimx", "1"}},
    {"SetWithoutBlankIsAName", bkProcess, "sett=1", Assignment{"sett", "1"}},
    {"NoEquals", bkProcess, "a+1", NoInstruction},
    {"DimAloneIsNoDeclaration", bkProcess, "dim", NoInstruction},

    // `set` fills.
    {"Fill", bkProcess, "SET  t = ( 1 , 2 )", ArrayFill{"t", "(1,2)"}},
    {"FillWithColonEquals", bkProcess, "set m:=((1,2),(3,4))", ArrayFill{"m", "((1,2),(3,4))"}},
    {"FillWithoutAName", bkProcess, "set =(1)", ArrayFill{"", "(1)"}},
    {"FillIntoAnElement", bkProcess, "set t[2]=(1,2)", BadLine{LineError::FillIntoElement}},
    {"FillWithoutEquals", bkProcess, "set t", NoInstruction},
    {"FillOutsideAProcessIsNoFill", bkDecision, "set t=1",
     Condition{"sett", Comparison::Equal, "1"}},

    // Conditions: every operator character, wherever it stands, makes up the operator.
    {"Equal", bkDecision, "a = 1", Condition{"a", Comparison::Equal, "1"}},
    {"EqualTwice", bkDecision, "a==1", Condition{"a", Comparison::Equal, "1"}},
    {"NotEqual", bkDecision, "a<>0", Condition{"a", Comparison::NotEqual, "0"}},
    {"NotEqualBang", bkDecision, "a!=0", Condition{"a", Comparison::NotEqual, "0"}},
    {"Less", bkDecision, "-1<a", Condition{"-1", Comparison::Less, "a"}},
    {"Greater", bkDecision, "a>b", Condition{"a", Comparison::Greater, "b"}},
    {"LessOrEqual", bkDecision, "a<=1", Condition{"a", Comparison::LessOrEqual, "1"}},
    {"LessOrEqualReversed", bkDecision, "a=<1", Condition{"a", Comparison::LessOrEqual, "1"}},
    {"GreaterOrEqual", bkDecision, "a + 1 >= b", Condition{"a+1", Comparison::GreaterOrEqual, "b"}},
    {"GreaterOrEqualReversed", bkDecision, "a=>1", Condition{"a", Comparison::GreaterOrEqual, "1"}},
    {"EmptyLeftSide", bkDecision, "=a", Condition{"", Comparison::Equal, "a"}},
    {"ChainedComparison", bkDecision, "a<b<c", BadLine{LineError::BadOperator}},
    {"OperatorCharactersJoinAcrossAName", bkDecision, "a<b>c",
     Condition{"a", Comparison::NotEqual, "bc"}},
    {"NoOperator", bkDecision, "a", BadLine{LineError::BadOperator}},
    {"BangAlone", bkDecision, "a!b", BadLine{LineError::BadOperator}},

    // Input and output: the keyword needs its blank; the reference loses its blanks.
    {"Read", bkInputOutput, "read a", ReadValue{"a"}},
    {"ReadInAnyCaseAfterBlanks", bkInputOutput, "   READ  t [ 2 ]", ReadValue{"t[2]"}},
    {"ReadOfNothing", bkInputOutput, "read ", ReadValue{""}},
    {"Write", bkInputOutput, "Write  b", WriteValue{"b"}},
    {"ReadAlone", bkInputOutput, "read", NoInstruction},
    {"Readx", bkInputOutput, "readx", NoInstruction},
    {"WriteAlone", bkInputOutput, "write", NoInstruction},
    {"AssignmentInInputOutput", bkInputOutput, "a=1", NoInstruction},
    {"ReadInAProcess", bkProcess, "read a", NoInstruction},
    {"UnknownKind", 99, "a=1", NoInstruction},
};

// The lambda gives each generated test its row's Name as the suffix, e.g.
// LineParser/Lines.ParseAsTheRunUnderstandsThem/Comment.
INSTANTIATE_TEST_SUITE_P(LineParser, Lines, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
