/*
 * Checks what a run's preparation refuses before its first step, and what it declares when it
 * accepts a chart. A table of charts drives one parameterized test: each case lists the exact
 * error lines the host must receive and, for a refused line, the block and line the controller
 * must point at, all after StartStepByStep on a Harness. A case with no errors must leave the run
 * active. Separate tests check the order in which names are declared, the initial value of
 * declared variables, that comments declare nothing, and that a backup copy is written at each
 * start.
 */
#include "interp/RunPreparation.h"

#include "InterpTestSupport.h"
#include "core/AlgFile.h"
#include "interp/VariableText.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct PreparationCase {
    const char* Name;
    const char* Chart;
    Lines Errors;            // empty: the run starts
    int32_t MarkedBlock = 0; // the block marked after a refused line
    int32_t MarkedLine = 0;
};

// gtest finds this by argument-dependent lookup when it prints a parameter. Printing only the name
// keeps the chart text out of failure output.
void PrintTo(const PreparationCase& c, std::ostream* os) {
    *os << c.Name;
}

class Preparation : public ::testing::TestWithParam<PreparationCase> {};

// StartStepByStep performs the preparation, and the host collects each error line in order. The
// run must be active exactly when no error is expected.
TEST_P(Preparation, RefusesWhatCannotRun) {
    const PreparationCase& c = GetParam();
    Harness run(c.Chart);
    run.controller.StartStepByStep();
    EXPECT_EQ(run.host.Errors, c.Errors);
    // A MarkedBlock of 0 leaves the position unchecked, as in the cases with a missing or extra
    // Start or End block.
    if (c.MarkedBlock != 0) {
        EXPECT_EQ(run.controller.State().CurrentBlock, c.MarkedBlock);
        EXPECT_EQ(run.controller.State().CurrentLine, c.MarkedLine);
    }
    EXPECT_EQ(run.controller.RunActive(), c.Errors.empty());
}

const char* const ArrayLine = "1 start  -> 2\n2 process a=1|%s -> 3\n3 end";

// Replaces the single two-character "%s" placeholder with the given text.
std::string WithLine(const char* line) {
    std::string chart = ArrayLine;
    chart.replace(chart.find("%s"), 2, line);
    return chart;
}

// These are namespace-scope strings defined above the table, so they are built first, and the
// c_str pointers the table keeps stay valid for the whole program.
const std::string Dim1 = WithLine("dim a[1 0]");
const std::string Dim2 = WithLine("dim a[x,5]");
const std::string Dim3 = WithLine("dim a[32001]");
const std::string Dim4 = WithLine("dim zmienna");
const std::string Dim5 = WithLine("x=dimension");
const std::string Dim6 = WithLine("x=2y");
const std::string Dim7 = WithLine("dim a[0]");
const std::string Dim8 = WithLine("dim a[2,2,2,2]");
const std::string Dim9 = WithLine("dim a[20000,20000]");
const std::string Dim10 = WithLine("dim a[ 10 ]");
// 128 characters, one more than the limit the expected message gives. That message repeats the
// whole name after the declaration label.
const std::string LongName = WithLine(std::string(128, 'n').append("=1").c_str());

// CommentWithDim expects no error: both of its lines begin, after blanks, with an apostrophe, so
// the dim inside them is never read as a declaration.
const PreparationCase PreparationCases[] = {
    {"EmptyFlowchart", "", {"Brak bloku rozpoczynającego algorytm (blok Start)."}},
    {"NoEnd", "1 start  -> 2\n2 start ", {"Brak bloku kończącego algorytm (blok Koniec)."}},
    {"TwoStarts",
     "1 start  -> 3\n2 start  -> 3\n3 end",
     {"Za dużo bloków rozpoczynających algorytm (bloki Start)."}},
    {"BlanksInsideTheBrackets",
     Dim1.c_str(),
     {"Błędna deklaracja tablicy: a\rPoprawny zapis to: dim a[10] \rlub użyto słowa kluczowego "
      "dim jako zmiennej.",
      "Błędna definicja tablicy."},
     2,
     2},
    {"BlanksAroundTheSize",
     Dim10.c_str(),
     {"Błędna deklaracja tablicy: a\rPoprawny zapis to: dim a[10] \rlub użyto słowa kluczowego "
      "dim jako zmiennej.",
      "Błędna definicja tablicy."},
     2,
     2},
    {"NameAsASize",
     Dim2.c_str(),
     {"Błędna deklaracja tablicy wielowymiarowej: a\rPoprawny zapis to: dim a[10,10] \rlub "
      "użyto słowa kluczowego dim jako zmiennej.",
      "Błędna definicja tablicy."},
     2,
     2},
    {"FourSizes",
     Dim8.c_str(),
     {"Błędna deklaracja tablicy wielowymiarowej: a\rPoprawny zapis to: dim a[10,10] \rlub "
      "użyto słowa kluczowego dim jako zmiennej.",
      "Błędna definicja tablicy."},
     2,
     2},
    {"AboveTheMaximum",
     Dim3.c_str(),
     {"Błędna deklaracja tablicy: a\rMaksymalny rozmiar tablicy: 32000",
      "Błędna definicja tablicy."},
     2,
     2},
    {"DimWithoutBrackets", Dim4.c_str(), {"Błędna definicja tablicy."}, 2, 2},
    {"DimInsideAName", Dim5.c_str(), {"Błędna definicja tablicy."}, 2, 2},
    {"NameBeginningWithADigit",
     Dim6.c_str(),
     {"Nazwa zmiennej nie może rozpoczynać się od cyfry.\rDeklaracja: 2y"},
     2,
     2},
    {"NameTooLong",
     LongName.c_str(),
     {"Nazwa zmiennej nie może przekraczać 127 znaków.\rDeklaracja: " + std::string(128, 'n')},
     2,
     2},
    {"SizeZero", Dim7.c_str(), {"Błędna definicja zmiennej lub tablicy."}, 2, 2},
    {"TooManyElements", Dim9.c_str(), {"Błędna definicja zmiennej lub tablicy."}, 2, 2},
    {"DeclaredTwice",
     "1 start  -> 2\n2 process dim tab[10] -> 3\n3 process x=1| dim TAB[5] -> 4\n4 end",
     {"Wystąpiła ponowna deklaracja tablicy o nazwie: tab", "Błędna definicja tablicy."},
     3,
     2},
    {"CommentWithDim", "1 start  -> 2\n2 process ' dim it|  'dimmer -> 3\n3 end", {}},
};

// The lambda names each instance after its case, e.g.
// Declarations/Preparation.RefusesWhatCannotRun/TwoStarts.
INSTANTIATE_TEST_SUITE_P(Declarations, Preparation, ::testing::ValuesIn(PreparationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Names given on dim lines come first, in the order the chart lists them, including the plain q
// from "dim m[10,20], q". The other names follow in order of first use. "Suma" in block 2 and
// "SUMA" in block 4 are one variable, stored as "suma". An array with two sizes shows its third
// size as 1, and the host's variable list is reset once for the start.
TEST(Declarations, ArraysFirstThenNamesInOrderOfFirstUse) {
    Harness run(R"(
        1 start  -> 2
        2 decision Suma<n ? 3 : 4
        3 process suma=suma+1|dim tab[10] dim m[10,20], q|dim k[10,20,30] -> 2
        4 io read n|write SUMA -> 5
        5 end)");
    run.controller.StartStepByStep();
    const VariableStore& store = run.controller.Store();
    std::vector<std::string> names;
    for (int32_t i = 1; i <= store.VarCount(); ++i) {
        names.push_back(store.VarName(i));
    }
    EXPECT_EQ(names, (Lines{"tab", "m", "q", "k", "suma", "n"}));
    EXPECT_EQ(VariableRowText(store, 2), "Tablica 10,20,1");
    EXPECT_EQ(VariableRowText(store, 4), "Tablica 10,20,30");
    EXPECT_EQ(store.Size(1).D1, 10);
    EXPECT_EQ(run.host.ListResets, 1);
}

// x=x reads x before writing it, so both the array element and the scalar show the initial value,
// -5.
TEST(Declarations, DeclaredValuesStartAtTheInitialValue) {
    Options options;
    options.InitialValue = -5;
    Harness run("1 start  -> 2\n2 process dim t[2]|x=x -> 3\n3 end", options);
    run.Run();
    EXPECT_EQ(run.Value("t", 2), -5);
    EXPECT_EQ(run.Value("x"), -5);
}

// The second line is a comment even though blanks come before the apostrophe, so only a is
// declared.
TEST(Declarations, IndentedCommentDeclaresNothing) {
    Harness run("1 start  -> 2\n2 process a=1|   'b=c -> 3\n3 end");
    run.controller.StartStepByStep();
    EXPECT_EQ(run.controller.Store().VarCount(), 1);
}

// The first run writes into an existing folder, and the copy reads back with both blocks. The
// second run points into a folder that was never created. The failed write is only recorded in
// FailedBackup, and the run still ends with the normal completion status.
TEST(Backup, IsWrittenAtEveryStartAndAFailureIsOnlyNoted) {
    const auto folder = std::filesystem::temp_directory_path() / "trelindo-backup-test";
    std::filesystem::create_directories(folder);
    Harness run("1 start  -> 2\n2 end");
    run.host.Backup = folder / "~kopia.alg";
    run.Run();
    Flowchart copy;
    EXPECT_EQ(ReadAlgFile(run.host.Backup, copy), AlgFileStatus::Ok);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_TRUE(run.host.FailedBackup.empty());

    run.host.Backup = folder / "missing-folder" / "~kopia.alg";
    run.Run();
    EXPECT_EQ(run.host.FailedBackup, run.host.Backup);
    EXPECT_EQ(run.host.Status, "Algorytm został wykonany.");
    std::filesystem::remove_all(folder);
}

} // namespace
