// Every flowchart, written as Python, C++ and Pascal, compiled and run, prints what the
// command-line run prints: the same standard output, error messages and exit code.
#include "CaseCharts.h"
#include "ChartBuilder.h"
#include "ExampleFlowcharts.h"
#include "ToolRun.h"
#include "codegen/CodeGenerator.h"
#include "core/AlgFile.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// One case: a flowchart, one run per input string, and command-line options that both the
// reference run and the generator receive, the generator through CodeOptionsFrom.
struct RunCase {
    std::string Name;
    Flowchart Chart;
    std::vector<std::string> Inputs; // one run for each
    std::vector<std::string> Options = {};
};

// The expected outcome comes from the command-line program running the saved .alg file with --run,
// the options after the file name, and the same standard input.
Outcome RunReference(const fs::path& file, const std::vector<std::string>& options,
                     const std::string& input) {
    std::vector<std::string> arguments = {"--run", file.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunTrelindo(arguments, input);
}

// Maps reference-run options onto CodeOptions so the generated program runs under the same
// settings, and passes over unknown words. For example, {"--initial-value", "7"} sets InitialValue
// to 7, and --no-dynamic-arrays clears DynamicArrays.
CodeOptions CodeOptionsFrom(const std::vector<std::string>& options) {
    CodeOptions code;
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i] == "--no-dynamic-arrays") {
            code.DynamicArrays = false;
        } else if (options[i] == "--initial-value") {
            // ++i consumes the value, so the loop does not read it again as an option.
            code.InitialValue = std::stoi(options[++i]);
        }
    }
    return code;
}

// How one language is written, built and started inside the case folder; Tool is empty when its
// compiler or interpreter was not found when the build was configured.
struct Toolchain {
    CodeLanguage Language;
    std::string_view Tool;
    std::string_view Source;
    std::string_view Build; // "" when the source runs as it is
    std::string_view Start;
};

// Python runs its source directly. C++ and Pascal both compile to the same ./program, so each must
// run before the next language overwrites it.
const Toolchain Toolchains[] = {
    {CodeLanguage::Python, PYTHON3, "program.py", "", PYTHON3 " program.py"},
    {CodeLanguage::Cpp, GXX, "program.cpp", GXX " -std=c++17 -o program program.cpp", "./program"},
    {CodeLanguage::Pascal, FPC, "program.pas", FPC " -v0 -oprogram program.pas", "./program"},
};

// "1\n" to "count\n": each choice of a ChosenLine flowchart.
std::vector<std::string> Choices(int count) {
    std::vector<std::string> inputs;
    for (int k = 1; k <= count; ++k) {
        inputs.push_back(std::to_string(k) + "\n");
    }
    return inputs;
}

// Builds every case from scratch. It is called for the count, for each name and in each test, so
// the order and names must come out the same on every call, which the fixed seeds of the random
// charts ensure.
std::vector<RunCase> Cases() {
    std::vector<RunCase> cases;
    // Inputs for each example, keyed by file name; at() throws for an example missing here, so a
    // new example needs an entry.
    const std::map<std::string, std::vector<std::string>> exampleInputs = {
        {"suma.alg", {"10\n", "0\n", "abc\n7\n", ""}},
        {"najwieksza.alg", {""}},
        {"sortowanie.alg", {""}},
        {"odliczanie.alg", {"3\n", "-1\n"}},
    };
    for (Example& example : BuildExamples()) {
        // The file's stem names the case, e.g. suma for suma.alg, while the full file name finds
        // its inputs.
        const fs::path file = fs::path(example.FileName).filename();
        cases.push_back(
            {file.stem().string(), std::move(example.Chart), exampleInputs.at(file.string())});
    }
    // One input per branch: 5,3 keeps a; -5,-7 negates a to 5; 4,4 gives 0; 1,9 takes b.
    cases.push_back(
        {"NestedDecisions", NestedDecisions(), {"5\n3\n", "-5\n-7\n", "4\n4\n", "1\n9\n"}});
    cases.push_back({"DoWhile", CountUpDoWhile(), {"5\n", "1\n", "0\n"}});
    cases.push_back({"ExitInTheMiddle", ExitInTheMiddle(), {"3\n", "0\n"}});
    // 8 enters the loop at its step and writes 6, 4, 2; 3 enters at the test and writes 3, 1.
    cases.push_back({"JumpIntoLoop", JumpIntoLoop(), {"8\n", "3\n"}});
    cases.push_back({"TwoExits", LoopWithTwoExits(), {"4\n", "20\n"}});
    cases.push_back({"KoniecInsideLoop", KoniecInsideLoop(), {"10\n", "3\n"}});
    cases.push_back({"MissingLink", MissingLinks(), {"1\n", "-1\n"}});
    // Sums, products and quotients at and past the 32-bit limits, division of negatives and
    // stacked signs. Every variable is written, so the generated arithmetic must match the run
    // value by value.
    cases.push_back({"Arithmetic",
                     ChartBuilder::Chain(
                         {{bkProcess, "a=2147483647+1\rb=65536*65536+7\rc=-7/2\rd=7/-2\r"
                                      "e=2-4*-3\rf=-5/2*2\rg=2-(3-4)\rh=-(2+3)\ri=--5\rj=5-+3\r"
                                      "k=2*--3\rl=2147483647*3\rm=(0-2147483647-1)/(0-1)\r"
                                      "n=100/7/2\ro=0-a\rp=a*a+b*b+l*l"},
                          {bkInputOutput, "write a\rwrite b\rwrite c\rwrite d\rwrite e\rwrite f\r"
                                          "write g\rwrite h\rwrite i\rwrite j\rwrite k\rwrite l\r"
                                          "write m\rwrite n\rwrite o\rwrite p"}}),
                     {""}});
    // 0 makes the run fail, so the error text and exit code are what the languages must reproduce.
    cases.push_back(
        {"DivisionByZero",
         ChartBuilder::Chain(
             {{bkInputOutput, "read d"}, {bkProcess, "x=10/d"}, {bkInputOutput, "write x"}}),
         {"3\n", "0\n"}});
    // Shared by two cases, one with dynamic arrays and one with --no-dynamic-arrays; the inputs 3,
    // 0 and 32001 put i outside a[2,2].
    const Flowchart arrays = ChartBuilder::Chain(
        {{bkProcess, "dim a[2,2]\rset a=((1,2),(3,4))\rdim c[2,2,2]\r"
                     "set c=(((1,2),(3,4)),((5,6),(7,8)))\rread i"},
         {bkInputOutput, "read i"},
         {bkProcess, "a[i,i]=9\rx[i]=5\ry=c[2,2,2]+a[1,2]"},
         {bkInputOutput, "write a\rwrite c\rwrite x\rwrite y\rwrite c[2,1,i-1]\rwrite Y"}});
    cases.push_back({"Arrays", arrays, {"2\n", "3\n", "0\n", "32001\n"}});
    // Fixed arrays get only the two inputs 2 and 3.
    cases.push_back({"ArraysFixed", arrays, {"2\n", "3\n"}, {"--no-dynamic-arrays"}});
    const Flowchart lists = ChartBuilder::Chain({{bkProcess, "dim t[3]"},
                                                 {bkInputOutput, "read t\rread u\rread t[2]"},
                                                 {bkInputOutput, "write t\rwrite u\rwrite t[u]"}});
    // Lists read into the array and into plain variables, in well-formed, spaced, unclosed and bad
    // forms, plus a plain number and empty input; both cases compare the run's reaction to each.
    const std::vector<std::string> listInputs = {
        "(1,2,3)\n5\n7\n", "( 1, 2, 3, 4 )\n(3)\n8\n", "(1,2\n", "x\n(4,5,6)\n\n-4\n", "(1,x)\n",
        "(1,2)\n(2,3)\n", "5\n", "",
        // a list for the plain u, then lists for the element t[2]
        "1\n(4,5)\n9\n", "1\n(2,7)\n(1,2,3)\n", "1\n2\n(x,1)\n", "1\n2\n((1,2),(3,4))\n",
        "1\n2\n(1,2\n", "1\n2\n()\n"};
    cases.push_back({"ReadLists", lists, listInputs});
    cases.push_back({"ReadListsFixed", lists, listInputs, {"--no-dynamic-arrays"}});
    // --initial-value 7 reaches the run directly and the generator through CodeOptionsFrom; x is
    // never set, and t[4] lies past t[2].
    cases.push_back({"InitialValue",
                     ChartBuilder::Chain(
                         {{bkProcess, "dim t[2]\rt[4]=1"}, {bkInputOutput, "write x\rwrite t"}}),
                     {""},
                     {"--initial-value", "7"}});
    cases.push_back({"FillErrors",
                     ChartBuilder::Chain({{bkInputOutput, "read n"},
                                          {bkProcess, "dim t[2]\rset t=(1,x)"},
                                          {bkInputOutput, "write t"}}),
                     {"1\n"}});
    // print is not the write that the output block expects, so the outcome compared is the run's
    // reaction to that line.
    cases.push_back(
        {"BadLines", ChartBuilder::Chain({{bkProcess, "x=1"}, {bkInputOutput, "print x"}}), {""}});
    // begin, int and def are reserved in Pascal, C++ and Python; stan names the state variable and
    // wrap the runtime function. Each therefore needs a new name, and that name must not clash
    // with begin_, int_ or def_, which are already in use.
    cases.push_back({"ReservedNames",
                     ChartBuilder::Chain({{bkProcess, "begin=1\rint=2\rdef=3\rstan=4\rwrap=5\r"
                                                      "end=begin+int+def+stan+wrap"},
                                          // the names a reserved word would be renamed to
                                          {bkProcess, "begin_=6\rint_=7\rdef_=8"},
                                          {bkInputOutput, "write end\rwrite stan\rwrite Wrap\r"
                                                          "write begin_+int_+def_+begin"}}),
                     {""}});
    // Names predefined by the compilers or their units, which the generated code must keep apart
    // from its own; v__linux__ is set as well, so a renamed __linux__ cannot collide with it.
    cases.push_back({"CompilerNames",
                     ChartBuilder::Chain(
                         {{bkProcess, "__debug__=1\r__linux__=2\r__cplusplus=3\rlinux=4\runix=5\r"
                                      "int64=6\rsystem=7\robjpas=8\rspecialize=9\rbitpacked=10\r"
                                      "otherwise=11\rinteger=12\rgeneric=13\rinttostr=14\r"
                                      // what __linux__ would be renamed to
                                      "v__linux__=15"},
                          {bkInputOutput, "write __debug__+__linux__+__cplusplus+linux+unix\r"
                                          "write int64+system+objpas+specialize+bitpacked\r"
                                          "write otherwise+integer+generic+inttostr\r"
                                          "write v__linux__"}}),
                     {""}});
    // Texts that could end a comment early: a line feed, a NUL, a "\" that joins lines in C++.
    cases.push_back(
        {"TextsStayInComments",
         ChartBuilder::Chain({{bkProcess, "x=1\r' hi\nx=666\r' C:\\\rx=2"s + "\r' zero\0x=666"s},
                              {bkInputOutput, "write 5\nx=666\rwrite x"},
                              {bkProcess, "dim t[2]\rt[1]=4"},
                              {bkInputOutput, "write t[1]\0z"s}}),
         {""}});
    // 3 takes Tak, which only comments; -3 takes Nie.
    cases.push_back({"QuietBranches", QuietBranches(), {"3\n", "-3\n"}});
    cases.push_back(
        {"OnlyComments", ChartBuilder::Chain({{bkProcess, "' nic do zrobienia"}}), {""}});
    // Lines that meet two errors: the run reads every element, inner rounds first, before it
    // divides; a division by zero inside an index makes the reference wrong.
    const Flowchart twoErrors = ChosenLine("dim t[3]\rdim a[3]\rset a=(1,2,3)\ri=0\rj=1",
                                           {{bkProcess, "x=5/i+t[9]"},
                                            {bkProcess, "x=t[a[3]+5]+a[9]"},
                                            {bkProcess, "x=t[5/i]+t[9]"},
                                            {bkProcess, "x=t[9]/t[i]"},
                                            {bkProcess, "t[9]=5/i"},
                                            {bkProcess, "t[t[9]]=t[8]"},
                                            {bkProcess, "t[1,2/i]=7"},
                                            {bkProcess, "x=t[j+1]/i+t[9]"},
                                            {bkProcess, "t[t[1]/i+t[9]]=7"},
                                            {bkInputOutput, "write t[5/i]"},
                                            {bkInputOutput, "write t[a[1]+8]+a[9]"},
                                            {bkDecision, "t[a[3]+5] > a[9]"},
                                            {bkDecision, "t[5/i]+a[9] > 0"},
                                            {bkProcess, "x=t[40000]+t[0]"},
                                            // the number is read before the index is computed
                                            {bkInputOutput, "read t[t[9]]"},
                                            {bkInputOutput, "read t[5/i]"},
                                            {bkProcess, "t[a[9],1]=5/i"}});
    // Choices 1 to 17 each run once; 15 and 16 run again with a bad number and with a list as the
    // answer to their read.
    std::vector<std::string> twoErrorInputs = Choices(17);
    twoErrorInputs.insert(twoErrorInputs.end(), {"15\nabc\n4\n", "16\n(1,2)\n"});
    cases.push_back({"TwoErrors", twoErrors, twoErrorInputs, {"--no-dynamic-arrays"}});
    // A single run with no input, where the loop test alone meets the two errors.
    cases.push_back({"TwoErrorsInLoopTest", LoopTestWithTwoReads(), {""}, {"--no-dynamic-arrays"}});
    // What a line gives that the tree of an expression cannot hold: written text with values put
    // in, or an error after the reads that come first; and a list typed for a plain variable.
    cases.push_back(
        {"LinesWithoutTree",
         ChosenLine("dim t[3]\rset t=(4,-5,6)\ri=2\ry=t+1\rt=t+9",
                    {{bkProcess, "x=2(3)"},
                     {bkProcess, "x="},
                     {bkProcess, "x=t[1]+read"},
                     {bkProcess, "x=t[9]+2(3)"},
                     {bkInputOutput, "write t[1]+t[7"},
                     {bkDecision, "t[9] > 2(3)"},
                     {bkProcess, "x=t[1]+y.5"},
                     {bkProcess, "x=t[2](3)"},
                     {bkInputOutput, "write t[1]+1\rwrite t[i]*t[3]\rwrite (t[1],t[i])\r"
                                     "write t[t[3]-4]]x\rwrite t[2]+t\rwrite x+1\rwrite y"},
                     {bkInputOutput, "read x"}}),
         {"1\n", "2\n", "3\n", "4\n", "5\n", "6\n", "7\n", "8\n", "9\n", "10\n(1,2,3)\n",
          "10\n((1,2),(3,4))\n"},
         {"--no-dynamic-arrays"}});
    // Lines the code has no variable for stop where the run stops, after what the run reads.
    cases.push_back({"UntranslatableLines",
                     ChosenLine("dim t[3]\rset t=(4,5,6)\ri=2\rj=1", {{bkInputOutput, "read j+1"},
                                                                      {bkInputOutput, "read q[i]"},
                                                                      {bkInputOutput, "read t[zz]"},
                                                                      {bkInputOutput, "read t[i,]"},
                                                                      {bkProcess, "q[i]=5"},
                                                                      {bkProcess, "j+1=t[1]"},
                                                                      {bkProcess, "q[t[9]]=t[1]/0"},
                                                                      {bkProcess, "x=q[i]+1"},
                                                                      {bkProcess, "x=t[9]+q[i]"},
                                                                      {bkProcess, "x=t[zz]*2"},
                                                                      {bkInputOutput, "write q[i]"},
                                                                      {bkProcess, "set q=(1,2)"},
                                                                      {bkProcess, "set q=(1,2"},
                                                                      {bkDecision, "q[j] > 0"}}),
                     {"1\n7\n", "1\n(1,2)\n", "1\n(1,2\n", "1\nabc\n3\n", "1\n", "2\n7\n",
                      "2\n(1,2)\n", "3\n7\n", "4\n7\n", "5\n", "6\n", "7\n", "8\n", "9\n", "10\n",
                      "11\n", "12\n", "13\n", "14\n"},
                     {"--no-dynamic-arrays"}});
    // Answers saved by Notepad: a byte-order mark first, tabs and CR LF around the numbers.
    cases.push_back(
        {"AnswersFromNotepad",
         ChartBuilder::Chain(
             {{bkInputOutput, "read a\rread b"}, {bkProcess, "s=a+b"}, {bkInputOutput, "write s"}}),
         {"\xEF\xBB\xBF"
          "2\r\n\t4\t\r\n",
          "\xEF\xBB\xBF(1,\t2)\n3\n",
          "1\n\xEF\xBB\xBF"
          "2\n5\n"}});
    // Four fixed seeds go through all three languages; GeneratedPythonRun takes another sixty
    // through Python alone.
    for (const uint32_t seed : {3U, 17U, 29U, 41U}) {
        cases.push_back({"RandomFlowchart" + std::to_string(seed), RandomFlowchart(seed), {""}});
    }
    // Each input gives a, b, c and d, including negative values and a zero for the divisions.
    cases.push_back({"RandomExpressions",
                     RandomExpressions(),
                     {"7\n-3\n12\n5\n", "-40\n9\n1\n-6\n", "0\n2\n-1\n33\n"}});
    return cases;
}

class GeneratedCodeRun : public testing::TestWithParam<size_t> {};

TEST_P(GeneratedCodeRun, PrintsWhatTheRunPrints) {
    // Cases() builds a fresh list, so moving the case out takes nothing from the other tests.
    RunCase run = std::move(Cases()[GetParam()]);
    const TempFolder temp(run.Name);
    const fs::path& folder = temp.Path;
    const fs::path file = folder / (run.Name + ".alg");
    // The reference run reads the chart from this file, so it is written before any language runs.
    ASSERT_EQ(WriteAlgFile(file, run.Chart), AlgFileStatus::Ok);

    for (const Toolchain& toolchain : Toolchains) {
        // A missing tool fails the case rather than skipping it.
        ASSERT_FALSE(toolchain.Tool.empty())
            << "no compiler or interpreter found at configure time";
        // Each language's source goes into the shared folder, generated from the same options the
        // reference receives.
        Store(folder / toolchain.Source,
              GenerateCode(run.Chart, toolchain.Language, CodeOptionsFrom(run.Options)));
        if (!toolchain.Build.empty()) {
            const Outcome build = RunInFolder(folder, std::string(toolchain.Build), "");
            // A failed build stops the case and shows the source name and the compiler's output.
            ASSERT_EQ(build.Code, 0) << toolchain.Source << ":\n" << build.Out << build.Err;
        }
        for (const std::string& input : run.Inputs) {
            // The reference runs once per language and input, with the same options and standard
            // input as the program.
            const Outcome expected = RunReference(file, run.Options, input);
            const Outcome actual = RunInFolder(folder, std::string(toolchain.Start), input);
            SCOPED_TRACE(std::string(toolchain.Source) + " with input \"" + input + "\"");
            // Output, error text and exit code must each match; the trace names the language and
            // the input.
            EXPECT_EQ(actual.Out, expected.Out);
            EXPECT_EQ(actual.Err, expected.Err);
            EXPECT_EQ(actual.Code, expected.Code);
        }
    }
}

// Many more random flowcharts, through Python alone, which needs no compiling.
TEST(GeneratedPythonRun, RandomFlowchartsPrintWhatTheRunPrints) {
    // Only Python is needed here, so only its interpreter must exist.
    ASSERT_FALSE(std::string_view(PYTHON3).empty()) << "no python3 found at configure time";
    const TempFolder temp("python");
    const fs::path& folder = temp.Path;
    // Sixty seeds, none of them among the four in Cases(); every seed rewrites the same two files
    // in one folder.
    for (uint32_t seed = 100; seed < 160; ++seed) {
        const Flowchart chart = RandomFlowchart(seed);
        const fs::path file = folder / "random.alg";
        ASSERT_EQ(WriteAlgFile(file, chart), AlgFileStatus::Ok);
        Store(folder / "program.py", GenerateCode(chart, CodeLanguage::Python, {}));
        // Default options on both sides: {} for the generator and none for the reference.
        const Outcome expected = RunReference(file, {}, "");
        const Outcome actual = RunInFolder(folder, PYTHON3 " program.py", "");
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(actual.Out, expected.Out);
        EXPECT_EQ(actual.Err, expected.Err);
        EXPECT_EQ(actual.Code, expected.Code);
    }
}

// Cases() is built once to size the range and again for each name, so each index keeps the same
// name.
INSTANTIATE_TEST_SUITE_P(Flowcharts, GeneratedCodeRun, testing::Range<size_t>(0, Cases().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return Cases()[info.param].Name;
                         });

} // namespace
