// Runs the built program with --check and --grade and looks at what it prints and returns.
#include "InterpTestSupport.h"
#include "ProgramRun.h"
#include "ScratchFolder.h"
#include "core/AlgFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Two tests worth 1 point each and a step limit of 5000, which is the limit the endless-loop case
// names in its message.
constexpr const char* SumExercise = R"(title = "Suma"
statement = "Wczytaj n i dodaj n liczb."
max_steps = 5000

[[test]]
name = "dwie liczby"
input = "2\n3\n4\n"
output = "s=7\n"

[[test]]
name = "zero liczb"
input = "0\n"
output = "s=0\n"
hint = "Suma niczego to zero."
)";

// SumOfInputs with a student's mistake: text put in place of what.
std::string Mistaken(std::string chart, std::string_view what, std::string_view text) {
    // Only the first occurrence of what is replaced. If what is absent, find gives npos and
    // replace throws std::out_of_range.
    return chart.replace(chart.find(what), what.size(), text);
}

// Never stops once n > 0: the loop goes round without reading or counting.
const std::string EndlessLoop =
    Mistaken(Mistaken(SumOfInputs, "? 5 : 7", "? 6 : 7"), "s=s+x|i=i+1", "s=s+i");

// Reads one number more than it is given.
const std::string ReadsTooMuch = Mistaken(SumOfInputs, "s=0|i=1", "s=0|i=0");

// Each test gets its own scratch folder holding an empty prace subfolder and the exercise
// suma.toml. Commands run from that folder, so relative names resolve there.
class ExerciseCommand : public ::testing::Test {
public:
    ExerciseCommand() {
        fs::create_directories(Folder / "prace");
        Write("suma.toml", SumExercise);
    }

    fs::path Write(const std::string& name, const std::string& text) const {
        return Scratch.Write(name, text);
    }

    // Parses the description, saves it as a flowchart file under the folder and returns its path.
    // A failed write is reported, but the test continues.
    fs::path Chart(const std::string& name, std::string_view description) const {
        EXPECT_EQ(WriteAlgFile(Folder / name, ParseChart(description)), AlgFileStatus::Ok);
        return Folder / name;
    }

    // Arguments as the shell takes them, run in the folder.
    Outcome Run(const std::string& arguments) const {
        // Both paths are put in single quotes for the shell. Standard input is /dev/null, so a
        // program that waits for keyboard input gets end of file instead of hanging, and both
        // output streams go to files that are read back afterwards.
        const std::string command = "cd '" + Folder.string() + "' && '" + TRELINDO_PROGRAM + "' " +
                                    arguments + " < /dev/null > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        // Exit is the program's exit status, or -1 when it did not end normally, for instance when
        // killed by a signal.
        return {Read(Folder / "out.txt"), Read(Folder / "err.txt"),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    const ScratchFolder Scratch;
    // A reference to Scratch.Path. Scratch is declared first, so it is built before this reference
    // is bound.
    const fs::path& Folder = Scratch.Path;
};

TEST_F(ExerciseCommand, ACorrectSolutionPassesEveryTest) {
    Chart("dobrze.alg", SumOfInputs);
    const Outcome run = Run("--check suma.toml dobrze.alg");
    // Exit 0 means every test passed. The cases below expect 1 when a test fails, 2 for a bad call
    // and 6 for a refused exercise file.
    EXPECT_EQ(run.Exit, 0) << run.Err;
    EXPECT_EQ(run.Out, "Zadanie: Suma\nSchemat: dobrze.alg\n✓ dwie liczby (1/1 pkt)\n"
                       "✓ zero liczb (1/1 pkt)\nRazem: zaliczone testy 2 z 2, punkty 2/2\n");
    EXPECT_EQ(run.Err, "");
}

struct StudentCase {
    std::string Chart;
    const char* FirstLine; // of the first test
};

class StudentFlowchart : public ExerciseCommand,
                         public ::testing::WithParamInterface<StudentCase> {};

// Whatever the student's flowchart does, it fails a test and the check goes on to the next.
TEST_P(StudentFlowchart, FailsATestNotTheCheck) {
    Chart("praca.alg", GetParam().Chart);
    const Outcome run = Run("--check suma.toml praca.alg");
    EXPECT_EQ(run.Exit, 1) << run.Err;
    std::istringstream lines(run.Out);
    std::string line;
    // The third line is the first test's, because the first two name the exercise and the
    // flowchart file.
    for (int i = 0; i < 3; ++i) {
        std::getline(lines, line);
    }
    EXPECT_EQ(line, GetParam().FirstLine) << run.Out;
    // The summary line still appears, which shows the check went on past the failed test.
    EXPECT_NE(run.Out.find("Razem: zaliczone testy "), std::string::npos) << run.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudentFlowchart,
    ::testing::Values(
        StudentCase{EndlessLoop,
                    "✗ dwie liczby (0/1 pkt): przekroczono limit 5000 wykonanych instrukcji"},
        StudentCase{ReadsTooMuch, "✗ dwie liczby (0/1 pkt): zabrakło danych wejściowych: program "
                                  "czyta więcej, niż daje test"},
        StudentCase{"1 start  -> 2\n2 process s=1/0 -> 3\n3 end",
                    "✗ dwie liczby (0/1 pkt): błąd wykonania: Dzielenie przez zero."}));

TEST_F(ExerciseCommand, AFileThatIsNoFlowchartIsABadCall) {
    // The exercise file given in place of the flowchart is not a flowchart file, which counts as a
    // bad call: exit 2 and nothing on standard output.
    const Outcome run = Run("--check suma.toml suma.toml");
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "Wybrany plik nie zawiera algorytmu.\nPlik nie został utworzony za pomocą "
                       "tego programu. \n");
}

// An exercise or secret file refused: exit 6 before any flowchart is looked at, with the
// message that the file's first line holds.
void ExpectRefused(const ExerciseCommand& test, const std::string& exercise, const fs::path& file,
                   std::string expected) {
    // A first line such as "# oczekiwano: wiersz 4: brak ..." loses everything up to and including
    // the first ": ". That leaves "wiersz 4: brak ...", which follows the file name in the
    // expected message.
    expected =
        "Błąd w pliku zadania " + file.string() + ", " + expected.substr(expected.find(": ") + 2);
    // Both the check and the grading must refuse the file the same way.
    for (const std::string& command :
         {"--check " + exercise + " prace/dobrze.alg", "--grade " + exercise + " prace"}) {
        const Outcome run = test.Run(command);
        EXPECT_EQ(run.Exit, 6) << command;
        EXPECT_EQ(run.Out, "") << command;
        // Only the start is compared, since a message may go on past what the file's first line
        // gives.
        EXPECT_EQ(run.Err.substr(0, expected.size()), expected) << command;
    }
}

TEST_F(ExerciseCommand, ADamagedExerciseEndsTheCheckAndTheGrading) {
    Chart("prace/dobrze.alg", SumOfInputs);
    for (const auto& entry : fs::directory_iterator(TRELINDO_DAMAGED_EXERCISES)) {
        std::string expected;
        std::getline(std::ifstream(entry.path()), expected);
        // The path is quoted because the command goes through the shell.
        ExpectRefused(*this, "'" + entry.path().string() + "'", entry.path(), expected);
    }
    const fs::path secret =
        Write("tajne.toml", "[[test]]\noutput = \"s=1\\n\"\n\n[[test]]\ninput = \"1\\n\"\n");
    // The message names the secret file as given on the command line, not the exercise file.
    ExpectRefused(*this, "suma.toml --secret tajne.toml", "tajne.toml",
                  "# oczekiwano: wiersz 4: brak wymaganego klucza „output”");
}

TEST_F(ExerciseCommand, SecretTestsRunAfterTheOthersAsHiddenOnes) {
    Chart("dobrze.alg", SumOfInputs);
    Write("tajne.toml", "[[test]]\ninput = \"1\\n5\\n\"\noutput = \"s=6\\n\"\n");
    // The secret test reads 1 and then 5, so the correct solution writes s=5 against the secret
    // s=6. Numbered after the two tests of suma.toml, it is Test 3.
    const Outcome run = Run("--check suma.toml dobrze.alg --secret tajne.toml --format json");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_NE(run.Out.find("{\"name\": \"Test 3\", \"hidden\": true, \"passed\": false, "
                           "\"points\": 0, \"max_points\": 1, \"reason\": \"output\", \"steps\": "
                           "9, \"message\": \"zły wynik\"}"),
              std::string::npos)
        << run.Out;
    // A hidden test's message is just "zły wynik", and its expected output is printed nowhere.
    EXPECT_EQ(run.Out.find("s=6"), std::string::npos) << run.Out;
}

// Every kind of student's file is a row; none stops the grading.
TEST_F(ExerciseCommand, GradingAFolderGoesThroughEveryFile) {
    Chart("prace/anna.alg", SumOfInputs);
    Chart("prace/bartek.alg", EndlessLoop);
    Chart("prace/celina.alg", ReadsTooMuch);
    // dawid.alg is plain text, not a flowchart, and becomes a "błędny plik" row. notatki.txt is
    // not an .alg file and gets no row.
    Write("prace/dawid.alg", "to nie jest schemat");
    Write("prace/notatki.txt", "");
    const Outcome run = Run("--grade suma.toml prace --csv wyniki.csv --jobs 3");
    // Grading exits 0 even though some files fail their tests.
    EXPECT_EQ(run.Exit, 0) << run.Err;
    // bartek.alg passes "zero liczb" because with n = 0 its loop never runs, but it loops on the
    // other test until the limit. procent is punkty over maks, so 1 of 2 gives 50.
    EXPECT_EQ(run.Out, "plik        zaliczone  testy  punkty  maks  procent  status\n"
                       "anna.alg    2          2      2       2     100      zaliczone\n"
                       "bartek.alg  1          2      1       2     50       niezaliczone\n"
                       "celina.alg  0          2      0       2     0        niezaliczone\n"
                       "dawid.alg   0          2      0       2     0        błędny plik\n");
    // The CSV file has the same rows, with commas between fields and lines ending in \r\n.
    EXPECT_EQ(Read(Folder / "wyniki.csv"), "plik,zaliczone,testy,punkty,maks,procent,status\r\n"
                                           "anna.alg,2,2,2,2,100,zaliczone\r\n"
                                           "bartek.alg,1,2,1,2,50,niezaliczone\r\n"
                                           "celina.alg,0,2,0,2,0,niezaliczone\r\n"
                                           "dawid.alg,0,2,0,2,0,błędny plik\r\n");
}

TEST_F(ExerciseCommand, HelpDescribesBothCommands) {
    const Outcome run = Run("--help");
    EXPECT_EQ(run.Exit, 0);
    // Each option the two commands accept must appear somewhere in the help text.
    for (const char* option :
         {"--check", "--grade", "--secret", "--format", "--max-grade", "--csv", "--jobs"}) {
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
}

struct BadCallCase {
    const char* Arguments;
    const char* Error;
};

class BadExerciseCall : public ExerciseCommand,
                        public ::testing::WithParamInterface<BadCallCase> {};

TEST_P(BadExerciseCall, ExitsWithTwoSayingWhy) {
    Chart("dobrze.alg", SumOfInputs);
    const Outcome run = Run(GetParam().Arguments);
    // A bad call exits 2 and prints nothing on standard output. Its error must contain the given
    // text.
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(GetParam().Error), std::string::npos) << run.Err;
}

// --csv belongs to --grade and --format to --check, so each is an unknown argument under the other
// command. A second flowchart after --check is also unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadExerciseCall,
    ::testing::Values(
        BadCallCase{"--check suma.toml", "Opcja --check wymaga pliku zadania i pliku algorytmu."},
        BadCallCase{"--grade suma.toml",
                    "Opcja --grade wymaga pliku zadania i folderu z plikami algorytmów."},
        BadCallCase{"--check suma.toml dobrze.alg --format html",
                    "Opcja --format wymaga jednej z nazw: text, json, junit, tap, vpl."},
        BadCallCase{"--check suma.toml dobrze.alg --max-grade 0",
                    "Opcja --max-grade wymaga liczby dodatniej."},
        BadCallCase{"--check suma.toml dobrze.alg --secret",
                    "Opcja --secret wymaga nazwy pliku testów."},
        BadCallCase{"--check suma.toml dobrze.alg --csv x.csv", "Nieznany argument: --csv"},
        BadCallCase{"--check suma.toml dobrze.alg inny.alg", "Nieznany argument: inny.alg"},
        BadCallCase{"--grade suma.toml . --jobs 0",
                    "Opcja --jobs wymaga dodatniej liczby całkowitej."},
        BadCallCase{"--grade suma.toml . --format json", "Nieznany argument: --format"},
        BadCallCase{"--grade suma.toml brak", "Nie można odczytać folderu: brak"},
        BadCallCase{"--check suma.toml brak.alg", "Nie można otworzyć pliku: brak.alg"}));

} // namespace
