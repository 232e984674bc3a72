// What the generated code looks like: structured where the flowchart is, a state machine only
// where it must be, and a comment instead of code for a flowchart that cannot run.
#include "CaseCharts.h"
#include "ChartBuilder.h"
#include "ExampleFlowcharts.h"
#include "app/headless/HeadlessRun.h"
#include "codegen/CodeGenerator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Text that the generator puts before code running through the state variable stan; its absence
// shows that a chart came out as plain loops and ifs.
constexpr std::string_view StateMachineNote = "nie tworzą prostych pętli ani warunków";
constexpr CodeLanguage Languages[] = {CodeLanguage::Python, CodeLanguage::Cpp,
                                      CodeLanguage::Pascal};

// Python code with default options.
std::string Python(const Flowchart& chart) {
    return GenerateCode(chart, CodeLanguage::Python, {});
}

// Every example, in every language, must come out as plain loops and ifs and must produce code at
// all.
TEST(CodeShapeTest, ExamplesAreStructuredInEveryLanguage) {
    for (const Example& example : BuildExamples()) {
        for (const CodeLanguage language : Languages) {
            const std::string code = GenerateCode(example.Chart, language, {});
            EXPECT_EQ(code.find(StateMachineNote), std::string::npos) << example.FileName;
            EXPECT_EQ(code.find("Kod nie powstał"), std::string::npos) << example.FileName;
        }
    }
}

// Searches for each piece from where the last match ended, so the pieces must appear in this order
// without overlapping. For example, "ab a" with {"a", "a"} matches at 0 and 3. An empty list
// always holds.
bool HasInOrder(const std::string& code, const std::vector<std::string>& pieces) {
    size_t at = 0;
    for (const std::string& piece : pieces) {
        at = code.find(piece, at);
        if (at == std::string::npos) {
            return false;
        }
        at += piece.size();
    }
    return true;
}

// The student reads their own program first; only what the language wants declared before use
// precedes it, and the runtime follows it.
TEST(CodeShapeTest, TheProgramComesBeforeTheRuntime) {
    // At most 60 lines, the declarations a language needs, may come before the program's start.
    constexpr size_t MostLinesBefore = 60;
    // The leading line breaks make each text match only at the start of a line.
    const struct {
        CodeLanguage Language;
        std::string ProgramStart;
        std::string RuntimeDefinition;
    } cases[] = {
        {CodeLanguage::Python, "\ndef main():\n", "\ndef wrap(value):\n"},
        {CodeLanguage::Cpp, "\nint main() {\n", "\nInt wrap(Int value) {\n"},
        {CodeLanguage::Pascal, "\nprocedure Algorytm;\n",
         "\nfunction Wrap(Value: Int64): Int64;\nbegin\n"},
    };
    for (const Example& example : BuildExamples()) {
        for (const auto& [language, programStart, runtimeDefinition] : cases) {
            const std::string code = GenerateCode(example.Chart, language, {});
            const size_t start = code.find(programStart);
            ASSERT_NE(start, std::string::npos) << code;
            // Counts the line breaks before the program start, i.e. the lines above it.
            EXPECT_LE(std::count(code.begin(), code.begin() + static_cast<long>(start), '\n'),
                      MostLinesBefore)
                << code;
            // The text "blok " must lie between the program start and the runtime definition, so
            // the program with its block texts comes first.
            EXPECT_TRUE(HasInOrder(code, {programStart, "blok ", runtimeDefinition})) << code;
        }
    }
}

TEST(CodeShapeTest, NestedLoopsAndIfKeepTheBlockTexts) {
    // Index 2 is the sorting example. The pieces check the nesting by indentation, the block
    // comments in their places, and differences and sums going through wrap.
    const std::string code = Python(BuildExamples()[2].Chart); // sortowanie.alg
    EXPECT_TRUE(
        HasInOrder(code, {"    # sortowanie bąbelkowe\n", "    while i < n:\n",
                          "        while j <= wrap(n - i):\n", "            if t[j] > t[j + 1]:\n",
                          "                # zamiana sąsiadów\n", "                t[j + 1] = x\n",
                          "        i = wrap(i + 1)\n", "    write_array(\"t\", t)\n"}))
        << code;
}

// Chart is a function, so each test builds its own flowchart from it.
struct LoopShape {
    std::string Name;
    Flowchart (*Chart)();
    CodeLanguage Language;
    std::vector<std::string> Pieces;
};

class LoopShapeTest : public testing::TestWithParam<LoopShape> {};

TEST_P(LoopShapeTest, LoopTakesTheFormOfItsTest) {
    const std::string code = GenerateCode(GetParam().Chart(), GetParam().Language, {});
    EXPECT_TRUE(HasInOrder(code, GetParam().Pieces)) << code;
    EXPECT_EQ(code.find(StateMachineNote), std::string::npos) << code;
}

// Example 3 of BuildExamples, whose loop counts n down while n > 0.
Flowchart Countdown() {
    return BuildExamples()[3].Chart;
}

// Each case needs its pieces in order and no state-machine note. A test after the body becomes
// do-while in C++, repeat with the negated test in Pascal, and while True with a negated break in
// Python; the decision i=7 becomes the comparison ==.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopShapeTest,
    testing::Values(
        LoopShape{
            "WhileOnYes", Countdown, CodeLanguage::Python, {"while n > 0:\n", "n = wrap(n - 1)"}},
        LoopShape{"WhileInPascal",
                  Countdown,
                  CodeLanguage::Pascal,
                  {"while n > 0 do\n", "begin\n", "end;\n"}},
        LoopShape{
            "DoWhileInCpp", CountUpDoWhile, CodeLanguage::Cpp, {"do {\n", "} while (i < n);\n"}},
        LoopShape{"RepeatUntilInPascal",
                  CountUpDoWhile,
                  CodeLanguage::Pascal,
                  {"repeat\n", "until i >= n;\n"}},
        LoopShape{"DoWhileInPython",
                  CountUpDoWhile,
                  CodeLanguage::Python,
                  {"while True:\n", "if i >= n:\n", "break\n"}},
        LoopShape{"ExitAfterStatements",
                  ExitInTheMiddle,
                  CodeLanguage::Python,
                  {"while True:\n", "i = wrap(i + 1)\n", "if i > n:\n", "break\n",
                   "write_value(\"i\", i)\n"}},
        LoopShape{"KoniecInside",
                  KoniecInsideLoop,
                  CodeLanguage::Python,
                  {"while i < n:\n", "if i == 7:\n", "return\n", "write_value(\"n\", n)\n"}},
        LoopShape{"DecisionWithAltIsYesClear",
                  NestedDecisions,
                  CodeLanguage::Cpp,
                  {"if (a > b) {\n", "if (a > 0) {\n", "m = a;\n", "} else {\n",
                   "m = wrap(0 - a);\n", "} else {\n", "if (b == a) {\n"}}),
    [](const testing::TestParamInfo<LoopShape>& info) { return info.param.Name; });

// These two charts cannot be plain loops. The read before the unstructured part stays plain code,
// followed by the note, then the state variable stan and its loop until stan is 0.
TEST(CodeShapeTest, OnlyTheUnstructuredPartRunsThroughTheStateVariable) {
    for (Flowchart (*chart)() : {JumpIntoLoop, LoopWithTwoExits}) {
        const std::string code = Python(chart());
        EXPECT_TRUE(HasInOrder(code, {"= read_value(", std::string(StateMachineNote),
                                      "stan = ", "while stan != 0:\n"}))
            << code;
    }
}

TEST(CodeShapeTest, UntranslatableFlowchartGivesACommentInsteadOfCode) {
    ChartBuilder twoDims;
    // Add numbers blocks from 1, so the 2 below is this process block.
    twoDims.Next(twoDims.Add(bkStart), twoDims.Add(bkProcess, "dim a[x,5]"));
    twoDims.Next(2, twoDims.Add(bkEnd));
    const struct {
        Flowchart Chart;
        std::string Reason;
    } cases[] = {
        {Flowchart(), "Brak bloku rozpoczynającego algorytm (blok Start)."},
        {twoDims.Take(), "Błędna deklaracja tablicy wielowymiarowej: a"},
        // "(1)5" has no value, "(1)-5" has one: the run decides by the value of y.
        {ChartBuilder::Chain({{bkProcess, "x=(1)y"}}), "Nie można przetłumaczyć: wyrażenie „(1)y”"},
    };
    for (const auto& [chart, reason] : cases) {
        for (const CodeLanguage language : Languages) {
            const std::string code = GenerateCode(chart, language, {});
            const std::string mark = language == CodeLanguage::Python ? "# " : "// ";
            // rfind at position 0 checks that the code starts with the comment mark and "Kod nie
            // powstał. "; together with the single line break, the whole output is that one
            // comment line naming the reason.
            EXPECT_EQ(code.rfind(mark + "Kod nie powstał. ", 0), 0U) << code;
            EXPECT_NE(code.find(reason), std::string::npos) << code;
            EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), 1) << code;
        }
    }
}

// Texts of the flowchart and the file name stay inside their comments or quoted texts whatever
// they hold: every line that holds one holds the comment mark or a quote before it, no C++ comment
// ends in "\", no coding
// declaration reaches the first two lines of Python, and a name that is no UTF-8 does not make
// the program undecodable.
TEST(CodeShapeTest, TextsNeverLeaveTheirComments) {
    // A line of code that would run if a text escaped its comment; the title and block texts place
    // it after many kinds of line separators.
    constexpr std::string_view Planted = "x=666";
    CodeOptions named;
    // The title holds line separators, a coding declaration, a byte that is not valid UTF-8 on its
    // own, and a trailing backslash.
    named.Title = "a\nx=666\rx=666\vx=666\fx=666\xC2\x85x=666\xE2\x80\xA8x=666\xE2\x80\xA9x=666"
                  " -*- coding: latin-1 -*- caf\xE9 C:\\";
    const Flowchart charts[] = {
        ChartBuilder::Chain({{bkProcess, "x=1\r' hi\nx=666\r' w\vx=666\fx=666\r' C:\\ \rx=2"},
                             {bkInputOutput, "write 5\nx=666\rwrite x"}}),
        ChartBuilder::Chain({{bkInputOutput, "read j+1\nx=666 C:\\"}}), // stops when reached
    };
    for (const Flowchart& chart : charts) {
        for (const CodeLanguage language : Languages) {
            const std::string code = GenerateCode(chart, language, named);
            const std::string mark = language == CodeLanguage::Python ? "#" : "//";
            // The planted text must still be in the code, only inside a comment or a quoted text.
            EXPECT_NE(code.find(Planted), std::string::npos) << code;
            EXPECT_EQ(code.find("caf\xE9"), std::string::npos) << code; // not UTF-8
            std::istringstream lines(code);
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                const size_t planted = line.find(Planted);
                if (planted != std::string::npos) {
                    // find returns npos, the largest value, when nothing is found, so min gives
                    // whichever of the comment mark or a quote comes first, and that must precede
                    // the planted text.
                    EXPECT_LT(std::min(line.find(mark), line.find_first_of("\"'")), planted)
                        << line;
                }
                const size_t start = line.find_first_not_of(' ');
                if (language == CodeLanguage::Cpp && start != std::string::npos &&
                    line.compare(start, 2, "//") == 0) {
                    // A C++ line comment ending in a backslash would continue onto the next line
                    // and swallow it.
                    EXPECT_NE(line.back(), '\\') << line;
                }
                if (language == CodeLanguage::Python && number <= 2) {
                    // Python takes a coding declaration only from the first two lines, so none may
                    // appear there.
                    EXPECT_EQ(line.find("coding"), std::string::npos) << line;
                }
            }
        }
    }
}

struct CommandLine {
    std::vector<std::string> Words;
    int Code = 0;
};

// words is a copy, so argv can point into its strings for the call; input is empty, and the error
// text is dropped.
int RunCommand(std::vector<std::string> words, std::string& out) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    std::istringstream in;
    std::ostringstream output;
    std::ostringstream err;
    const int code = RunHeadless(static_cast<int>(argv.size()), argv.data(), in, output, err);
    out = output.str();
    return code;
}

TEST(CodeShapeTest, CommandLineWritesTheCodeOrRefuses) {
    // The examples folder from the build; README.md beside it is not a flowchart.
    const std::string examples = TRELINDO_EXAMPLES;
    const std::string text = TRELINDO_EXAMPLES "/../README.md";
    std::string out;
    EXPECT_EQ(RunCommand({"trelindo", "--code", "pascal", examples + "/suma.alg"}, out), 0);
    EXPECT_NE(out.find("// Schemat suma.alg w języku Pascal"), std::string::npos) << out;
    EXPECT_NE(out.find("n := ReadValue('n');"), std::string::npos) << out;
    // A file that is not a flowchart, an unknown language and a missing file all end with code 2.
    EXPECT_EQ(RunCommand({"trelindo", "--code", "pascal", text}, out), 2);
    EXPECT_EQ(RunCommand({"trelindo", "--code", "basic", examples + "/suma.alg"}, out), 2);
    EXPECT_EQ(RunCommand({"trelindo", "--code"}, out), 2);
    std::vector<std::string> help = {"trelindo", "--help"};
    // Help succeeds and mentions --code.
    EXPECT_EQ(RunCommand(help, out), 0);
    EXPECT_NE(out.find("--code"), std::string::npos);
}

} // namespace
