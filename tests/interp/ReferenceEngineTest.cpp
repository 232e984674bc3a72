/*
 * Runs whole flowcharts and compares what a user would see: the written values and the error
 * messages, in order. The parameterised suite crosses every ProgramCase with every engine in
 * Engines, so each chart also checks that the engines agree. Typed inputs reach the run through
 * FakeHost, which ends the run once they are used up. The standalone tests then look at
 * step-by-step state, dialog notices, partly finished fills, and the message for a fill past the
 * end when arrays are not dynamic.
 */
#include "InterpTestSupport.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using Lines = std::vector<std::string>;

// A flowchart run from Start with typed inputs, and what the user saw.
struct ProgramCase {
    // Used as the test-name prefix, so it must be unique and a valid identifier.
    const char* Name;
    // A description in ParseChart's format.
    const char* Chart;
    // Consumed one per dialog answer, refused answers included, so "12a", "+3", "7" means two
    // refusals and then 7.
    std::deque<std::string> Inputs;
    // "name=text" for each write, in order; "\r\n " inside a value marks the row break of a
    // two-dimensional array.
    Lines Writes;
    // Messages from ShowRunError and ReportRunError, in the order reported.
    Lines Errors;
};

// Lets gtest print a failing case by its Name.
void PrintTo(const ProgramCase& c, std::ostream* os) {
    *os << c.Name;
}

// Every case on both engines: the compiled one and the text one it must agree with.
class Programs : public ::testing::TestWithParam<std::tuple<ProgramCase, EngineChoice>> {};

// The expectations read the host straight after Run, so StartRun has finished the whole run before
// it returns.
TEST_P(Programs, ShowWhatTheyShould) {
    const auto& [c, engine] = GetParam();
    // Fresh default Options per case, with only the engine changed.
    Options options;
    options.Engine = engine;
    Harness run(c.Chart, options);
    run.Run(c.Inputs);
    EXPECT_EQ(run.host.Writes, c.Writes);
    EXPECT_EQ(run.host.Errors, c.Errors);
}

// Traced cases: in Arithmetic a=(2+2)*2=8 then 9, b=18, c=17, and t[b-16] is t[2]=36, giving
// t=(0,36,0); in ReadNumbersAndLists "4 2" reads as 42 because blanks are dropped, "-" reads as 0,
// and the later "read t[2]" overwrites t's second element with 9; in SetFillsAlongTheFirstIndex
// tab[2,1,1]=2 and tab[1,1,2]=5 show the innermost list runs along the first index, and "(1,,3)"
// stores 0 for the empty entry; LoopSumsTheNumbers adds 1..10 to 55.
const ProgramCase ProgramCases[] = {
    {"Arithmetic",
     R"(
        1 start  -> 2
        2 process a=(2+2)*2|a=a+1|b := a*2|c==b-1|dim t[3]|t[b-16]=b*2 -> 3
        3 io write a|write  b|WRITE c|write t -> 4
        4 end)",
     {},
     {"a=9", "b=18", "c=17", "t=(0,36,0)"},
     {}},
    {"CommentsAndEmptyLines",
     R"(
        1 start  -> 2
        2 process a=1|   ' a=2 dim|| a=a+1 -> 3
        3 io write a -> 4
        4 end)",
     {},
     {"a=2"},
     {}},
    {"DecisionTakesTheYesExit",
     R"(
        1 start  -> 2
        2 decision a+1>=b ? 3 : 4
        3 io write a -> 5
        4 io write b -> 5
        5 end)",
     {},
     {"a=0"},
     {}},
    {"DecisionWithAltIsYesClear",
     R"(
        1 start  -> 2
        2 decision a<>0 ?! 3 : 4
        3 io write a -> 5
        4 io write b -> 5
        5 end)",
     {},
     {"b=0"},
     {}},
    {"DecisionWithACommentLeavesAlongNext",
     R"(
        1 start  -> 2
        2 decision 'a=0 ? 3 : 4
        3 io write a -> 5
        4 io write b -> 5
        5 end)",
     {},
     {"b=0"},
     {}},
    {"OperatorSpellings",
     R"(
        1 start  -> 2
        2 decision 1=1 ? 3 : 99
        3 decision 1==1 ? 4 : 99
        4 decision 1<>2 ? 5 : 99
        5 decision 1!=2 ? 6 : 99
        6 decision 1<2 ? 7 : 99
        7 decision 2>1 ? 8 : 99
        8 decision 1<=1 ? 9 : 99
        9 decision 1=<1 ? 10 : 99
        10 decision 1>=1 ? 11 : 99
        11 decision 1=>1 ? 12 : 99
        12 decision -1<1 ? 13 : 99
        13 end)",
     {},
     {},
     {}},
    {"LoopSumsTheNumbers",
     R"(
        1 start  -> 2
        2 process s=0|i=1 -> 3
        3 decision i<=10 ? 4 : 5
        4 process s=s+i|i=i+1 -> 3
        5 io write s -> 6
        6 end)",
     {},
     {"s=55"},
     {}},
    {"ReadNumbersAndLists",
     R"(
        1 start  -> 2
        2 io read a|read  b|READ t|read m|read k|read t[2] -> 3
        3 process dim t[3]|dim m[2,2]|dim k[2,2,2] -> 4
        4 io write a|write b|write t|write m|write k -> 5
        5 end)",
     {"4 2", "-", "(1, 2,3)", "((1,2),(3,4))", "(((1,2),(3,4)),((5,6),(7,8)))", "9"},
     {"a=42", "b=0", "t=(1,9,3)", "m=((1,2),\r\n (3,4))", "k=(((1,2),(3,4)),((5,6),(7,8)))"},
     {}},
    {"TabsCountAsBlanks",
     R"(
        1 start  -> 2
        2 io read a|read t|write a|write t -> 3
        3 process dim t[3] -> 4
        4 end)",
     {"\t-\t12\t", "(1,\t2,3)\t"},
     {"a=-12", "t=(1,2,3)"},
     {}},
    {"RefusedNumbersAreAskedAgain",
     R"(
        1 start  -> 2
        2 io read a|write a -> 3
        3 end)",
     {"12a", "+3", "7"},
     {"a=7"},
     {}},
    {"ANumberForAWholeArrayGoesToItsFirstElement",
     R"(
        1 start  -> 2
        2 process dim t[2] -> 3
        3 io read t|write t -> 4
        4 end)",
     {"5"},
     {"t=(5,0)"},
     {}},
    {"WriteOfAnUndeclaredNameShowsNothing",
     R"(
        1 start  -> 2
        2 io write dim|write dim[1] -> 3
        3 end)",
     {},
     {},
     {"Błędne odwołanie do tablicy lub tablica nie została zdefiniowana.",
      "Błąd wejścia/wyjścia.\rPróba odczytu wartości z nieużywanej zmiennej."}},
    {"SetFillsAlongTheFirstIndex",
     R"(
        1 start  -> 2
        2 process set tab=(((1,2),(3,4)),((5,6),(7,8)))|set v=(1,,3)|set w=((1,2),(2,3)) -> 3
        3 io write tab[2,1,1]|write tab[1,2,1]|write tab[1,1,2]|write v|write w -> 4
        4 end)",
     {},
     {"tab[2,1,1]=2", "tab[1,2,1]=3", "tab[1,1,2]=5", "v=(1,0,3)", "w=((1,2),\r\n (2,3))"},
     {}},
    {"ProcessLineWithoutEquals",
     R"(
        1 start  -> 2
        2 process a+1 -> 3
        3 end)",
     {},
     {},
     {"Błędna składnia."}},
    {"ReadAloneIsNoInstruction",
     R"(
        1 start  -> 2
        2 io read -> 3
        3 end)",
     {},
     {},
     {"Błędna składnia."}},
    {"ReadxIsNoInstruction",
     R"(
        1 start  -> 2
        2 io readx -> 3
        3 end)",
     {},
     {},
     {"Błędna składnia."}},
    {"ChainedComparison",
     R"(
        1 start  -> 2
        2 decision a<b<c ? 3 : 3
        3 end)",
     {},
     {},
     {"Niedozwolony operator.\rPrzykład: <>,=,==,!=,<=,>=,=>,=<,<,>"}},
    {"UnbalancedParentheses",
     R"(
        1 start  -> 2
        2 process a=(2+3 -> 3
        3 end)",
     {},
     {},
     {"Niedozwolona składnia."}},
    {"EmptyExpression",
     R"(
        1 start  -> 2
        2 process a= -> 3
        3 end)",
     {},
     {},
     {"Niedozwolona składnia."}},
    {"TwoEqualSigns",
     R"(
        1 start  -> 2
        2 process a=b=3 -> 3
        3 end)",
     {},
     {},
     {"Błędne odwołanie do zmiennej. #2\rb=3", "Niedozwolona składnia."}},
    {"DivisionByZeroEndsTheRun",
     R"(
        1 start  -> 2
        2 process b=0|a=5/b -> 3
        3 end)",
     {},
     {},
     {"Dzielenie przez zero."}},
    {"DivisionByZeroInAnIndex",
     R"(
        1 start  -> 2
        2 process dim t[2]|b=0|a=t[1/b] -> 3
        3 end)",
     {},
     {},
     {"Błędne odwołanie do zmiennej. #3", "Niedozwolona składnia."}},
    {"DivisionByZeroInATargetIndex",
     R"(
        1 start  -> 2
        2 process dim t[2]|b=0|t[1/b]=1 -> 3
        3 end)",
     {},
     {},
     {"Błędne odwołanie do zmiennej. #1", "Niedozwolona składnia."}},
    {"NameWithAPolishLetter",
     R"(
        1 start  -> 2
        2 process żółw=5 -> 3
        3 end)",
     {},
     {},
     {"Niedozwolona składnia. Nazwa zmiennej może zawierać tylko litery a–z, cyfry i znak „_”."}},
    {"ElementOfANameWithAPolishLetter",
     R"(
        1 start  -> 2
        2 process dim t[2]|tą[1]=5 -> 3
        3 end)",
     {},
     {},
     {"Niedozwolona składnia. Nazwa zmiennej może zawierać tylko litery a–z, cyfry i znak „_”."}},
    {"SetIntoAnElement",
     R"(
        1 start  -> 2
        2 process dim t[2]|set t[2]=(1,2) -> 3
        3 end)",
     {},
     {},
     {"Niedozwolona składnia. Próba przypisania tablicy do indeksu innej tablicy."}},
    {"SetWithANameInTheList",
     R"(
        1 start  -> 2
        2 process dim t[2]|x=1|set t=(1,x) -> 3
        3 io write t -> 4
        4 end)",
     {},
     {},
     {"Niedozwolona składnia.", "Niedozwolona składnia."}},
    {"SetWithUnbalancedBrackets",
     R"(
        1 start  -> 2
        2 process set t=((1,2) -> 3
        3 end)",
     {},
     {},
     {"Nieprawidłowa ilość nawiasów.", "Niedozwolona składnia."}},
    {"NoLinkAfterTheLastLine",
     R"(
        1 start  -> 2
        2 process a=1
        3 end)",
     {},
     {},
     {"Brak połączenia z kolejnym blokiem."}},
    {"DecisionWithoutItsExit",
     R"(
        1 start  -> 2
        2 decision 1=1 ? 0 : 3
        3 end)",
     {},
     {},
     {"Brak połączenia z kolejnym blokiem."}},
    {"LinkToABlockThatDoesNotExist",
     R"(
        1 start  -> 7
        2 end)",
     {},
     {},
     {"Brak połączenia z kolejnym blokiem."}},
    {"ReadIntoAMissingElement",
     R"(
        1 start  -> 2
        2 io read a[0] -> 3
        3 end)",
     {"5"},
     {},
     {"Odwołanie poza obszar tablicy.\rRozmiar: [1,1,1]\rWywołanie: a[0,1,1]\rMaksymalny "
      "rozmiar dynamicznej tablicy: 32000",
      "Błąd wejścia/wyjścia.\rPróba przypisania wartości dla nieużywanej zmiennej."}},
    {"RefusedListEndsTheRun",
     R"(
        1 start  -> 2
        2 io read t -> 3
        3 end)",
     {"(1,2", "3"},
     {},
     {"Nieprawidłowa ilość nawiasów."}},
};

// Combine pairs every case with every engine, so each chart runs once on each engine.
INSTANTIATE_TEST_SUITE_P(Instructions, Programs,
                         ::testing::Combine(::testing::ValuesIn(ProgramCases),
                                            ::testing::ValuesIn(Engines)),
                         [](const auto& info) {
                             // Any engine other than Reference or Compiled is named Register,
                             // giving names such as "ArithmeticAsText" or
                             // "LoopSumsTheNumbersRegister".
                             const EngineChoice engine = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).Name) +
                                    (engine == EngineChoice::Reference  ? "AsText"
                                     : engine == EngineChoice::Compiled ? "Compiled"
                                                                        : "Register");
                         });

// Right after starting step by step, the current line is 1; one NextInstruction moves on to block
// 2, so the start block's text counts as a single line that does nothing.
TEST(Instructions, ABlockOfOneBlankRunsOneSkippedLine) {
    Harness run("1 start  -> 2\n2 end");
    run.controller.StartStepByStep();
    EXPECT_EQ(run.controller.State().CurrentLine, 1);
    run.controller.NextInstruction();
    EXPECT_EQ(run.controller.State().CurrentBlock, 2);
}

// The shown text is block 2's first line with its leading blanks gone but its inner blanks kept;
// with Highlight off, a further step leaves that text at "a = 1".
TEST(Instructions, TheLineShownIsTheOneAboutToRun) {
    Harness run("1 start  -> 2\n2 process   a = 1|b=2 -> 3\n3 end");
    run.controller.StartStepByStep();
    run.controller.NextInstruction();
    run.controller.NextInstruction();
    EXPECT_EQ(run.host.Instruction, "a = 1");
    run.host.Highlight = false;
    run.controller.NextInstruction();
    EXPECT_EQ(run.host.Instruction, "a = 1");
}

// An unbalanced list both records one notice and, as RefusedListEndsTheRun shows, reports the
// bracket error, after which the run is no longer active.
TEST(Instructions, RefusedListShowsItsNoticeAfterTheError) {
    Harness run("1 start  -> 2\n2 io read t -> 3\n3 end");
    run.Run({"(1,2", "3"});
    EXPECT_EQ(run.host.Notices,
              Lines{"Wprowadzona tablica jest błędna.\rSpróbuj dodać nawiasy na początku i końcu "
                    "dla każdego wymiaru tablicy."});
    EXPECT_FALSE(run.controller.RunActive());
}

// "x" is refused with a notice, then the inputs run out and the dialog reports ioEnded; the run
// ends with no error, no write and an empty status text.
TEST(Instructions, EndingTheDialogEndsTheRunWithoutAMessage) {
    Harness run("1 start  -> 2\n2 io read a|write a -> 3\n3 end");
    run.Run({"x"});
    EXPECT_EQ(run.host.Notices, Lines{"Wprowadzona wartość jest błędna."});
    EXPECT_TRUE(run.host.Errors.empty());
    EXPECT_TRUE(run.host.Writes.empty());
    EXPECT_FALSE(run.controller.RunActive());
    EXPECT_EQ(run.host.Status, "");
}

// 7 is stored in t[1], then x is not a number, so the fill stops there and t[3] keeps 0 instead of
// 8.
TEST(Instructions, FillStopsAtTheFirstBadEntryKeepingEarlierOnes) {
    Harness run("1 start  -> 2\n2 process dim t[3]|x=1|set t=(7,x,8) -> 3\n3 end");
    run.Run();
    EXPECT_EQ(run.Value("t", 1), 7);
    EXPECT_EQ(run.Value("t", 3), 0);
}

// With DynamicArrays off, t[3] is out of range for a 2-element array; the message shows size
// [2,1,1] and call t[3,1,1] without the maximum-size line that ReadIntoAMissingElement expects
// under default options, and two syntax errors follow.
TEST(Instructions, FillPastTheEndWithoutDynamicArrays) {
    Options options;
    options.DynamicArrays = false;
    Harness run("1 start  -> 2\n2 process dim t[2]|set t=(1,2,3) -> 3\n3 end", options);
    run.Run();
    EXPECT_EQ(run.host.Errors,
              (Lines{"Odwołanie poza obszar tablicy.\rRozmiar: [2,1,1]\rWywołanie: t[3,1,1]",
                     "Niedozwolona składnia.", "Niedozwolona składnia."}));
}

} // namespace
