// Runs the built program in --run mode on small flowcharts and compares what it prints.
#include "InterpTestSupport.h"
#include "ProgramRun.h"
#include "TrelindoVersion.h"
#include "core/AlgFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named after the test and the process id, so no two tests or
// parallel runs share files. The destructor deletes the folder with everything in it.
class Headless : public ::testing::Test {
protected:
    Headless() : folder(fs::temp_directory_path() / ("trelindo-headless-" + UniqueName())) {
        fs::create_directories(folder);
    }
    ~Headless() override { fs::remove_all(folder); }

    static std::string UniqueName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->name()) + "-" + std::to_string(::getpid());
    }

    // Every chart goes to the same name, so a second WriteChart in one test replaces the first.
    fs::path WriteChart(std::string_view description) {
        const fs::path file = folder / "schemat.alg";
        EXPECT_EQ(WriteAlgFile(file, ParseChart(description)), AlgFileStatus::Ok);
        return file;
    }

    // environment: assignments put before the program, as a shell takes them.
    Outcome Run(const std::string& arguments, const std::string& input = {},
                const std::string& environment = {}) {
        // Input always comes from a file, so empty input means end of file at once rather than a
        // wait on the terminal.
        std::ofstream(folder / "in.txt", std::ios::binary) << input;
        // environment comes first in the command, so an env call or VAR=value assignment applies
        // to the program. Standard output and standard error each go to their own file.
        const std::string command = environment + " '" + TRELINDO_PROGRAM + "' " + arguments +
                                    " < '" + (folder / "in.txt").string() + "' > '" +
                                    (folder / "out.txt").string() + "' 2> '" +
                                    (folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        // An exit by signal gives -1, which no test expects.
        return {Read(folder / "out.txt"), Read(folder / "err.txt"),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    Outcome RunChart(std::string_view description, const std::string& input = {},
                     const std::string& options = {}) {
        return Run("--run '" + WriteChart(description).string() + "' " + options, input);
    }

    fs::path folder;
};

TEST_F(Headless, ReadsLinesAndWritesValues) {
    // A first answer of 3 followed by 1, 2 and -10 sums to -7. Spaces around a number are
    // accepted.
    const Outcome run = RunChart(SumOfInputs, "3\n1\n 2 \n-10\n");
    EXPECT_EQ(run.Out, "s=-7\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Exit, 0);
}

TEST_F(Headless, ARefusedNumberIsAskedAgain) {
    // abc is refused with one message on standard error and is not counted. The 5 on the next line
    // is taken in its place.
    const Outcome run = RunChart(SumOfInputs, "1\nabc\n5\n");
    EXPECT_EQ(run.Out, "s=5\n");
    EXPECT_EQ(run.Err, "Wprowadzona wartość jest błędna.\n");
    EXPECT_EQ(run.Exit, 0);
}

// Answer files saved by Notepad begin with a byte-order mark and end their lines with CR LF.
TEST_F(Headless, AnswersFromAWindowsEditorAreRead) {
    // The byte-order mark, the tabs and the CR LF around each number are dropped. After the first
    // answer 2 come 4 and -1, which sum to 3.
    const Outcome run = RunChart(SumOfInputs, "\xEF\xBB\xBF"
                                              "2\r\n\t4\r\n-1\t\r\n");
    EXPECT_EQ(run.Out, "s=3\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Exit, 0);
}

TEST_F(Headless, TheEndOfInputEndsTheRun) {
    // The second number never comes, so nothing is written and the exit code is 3.
    const Outcome run = RunChart(SumOfInputs, "2\n1\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Exit, 3);
}

TEST_F(Headless, ListsAndTablesAreWrittenOnTheirLines) {
    const Outcome run = RunChart(R"(
        1 start  -> 2
        2 process a=7|set t=((1,2),(3,4))|set k=(((1,2),(3,4)),((5,6),(7,8))) -> 3
        3 io write a|write t|write k -> 4
        4 end)",
                                 {}, "--vars");
    // A two-dimensional table is printed one row per line, with the second row indented by a
    // space, while a three-dimensional one stays on a single line. The --vars lines follow, giving
    // each name and value with a tab between, and tables as their sizes.
    EXPECT_EQ(run.Out, "a=7\nt=((1,2),\n (3,4))\nk=(((1,2),(3,4)),((5,6),(7,8)))\n"
                       "a\t7\nt\tTablica 2,2,1\nk\tTablica 2,2,2\n");
    EXPECT_EQ(run.Exit, 0);
}

// The letters around a value are the flowchart's own; they come out as UTF-8 like the name.
TEST_F(Headless, TextAroundAValueIsWrittenInUtf8) {
    const Outcome run = RunChart("1 start  -> 2\n2 process dim t[2]|t[1]=7 -> 3\n"
                                 "3 io write t[1]ąę -> 4\n4 end");
    EXPECT_EQ(run.Out, "t[1]ąę=7ąę\n");
    EXPECT_EQ(run.Exit, 0);
}

TEST_F(Headless, ErrorsGoToStandardErrorInOrder) {
    const Outcome run = RunChart(R"(
        1 start  -> 2
        2 process dim t[2]|t[5]=1|a=1 -> 3
        3 end)",
                                 {}, "--no-dynamic-arrays --vars");
    // Writing t[5] into a two-element table without growth stops the run with exit 1. a=1 never
    // runs, so --vars still shows a as 0 and t unchanged.
    EXPECT_EQ(run.Out, "t\t(0,0)\na\t0\n");
    EXPECT_EQ(run.Err, "Odwołanie poza obszar tablicy.\nRozmiar: [2,1,1]\nWywołanie: t[5,1,1]\n"
                       "Niedozwolona składnia.\n");
    EXPECT_EQ(run.Exit, 1);
}

TEST_F(Headless, ANameWithAPolishLetterSaysWhatANameMayHold) {
    const Outcome run = RunChart("1 start  -> 2\n2 process żółw=5 -> 3\n3 end");
    EXPECT_EQ(run.Err, "Niedozwolona składnia. Nazwa zmiennej może zawierać tylko litery a–z, "
                       "cyfry i znak „_”.\n");
    EXPECT_EQ(run.Exit, 1);
}

TEST_F(Headless, PreparationFailureExitsWithOne) {
    // dim a[0] fails before any block runs, giving exit 1 like an error during the run.
    const Outcome run = RunChart("1 start  -> 2\n2 process dim a[0] -> 3\n3 end");
    EXPECT_EQ(run.Err, "Błędna definicja zmiennej lub tablicy.\n");
    EXPECT_EQ(run.Exit, 1);
}

TEST_F(Headless, InitialValueAndVariablesAfterTheRun) {
    const Outcome run = RunChart("1 start  -> 2\n2 process dim t[3]|x=x+1 -> 3\n3 end", {},
                                 "--initial-value -5 --vars");
    EXPECT_EQ(run.Out, "t\t(-5,-5,-5)\nx\t-4\n");
    EXPECT_EQ(run.Exit, 0);
}

TEST_F(Headless, DivisionByZeroIsOneError) {
    // a-a is 0 whatever the initial value, so this always divides by zero.
    const Outcome run = RunChart("1 start  -> 2\n2 process a=1/(a-a) -> 3\n3 end");
    EXPECT_EQ(run.Err, "Dzielenie przez zero.\n");
    EXPECT_EQ(run.Exit, 1);
}

TEST_F(Headless, FilesThatCannotBeRun) {
    // A file that holds no flowchart and a file that does not exist both exit 2, each with its own
    // message.
    std::ofstream(folder / "tekst.alg") << "to nie jest algorytm";
    Outcome run = Run("--run '" + (folder / "tekst.alg").string() + "'");
    EXPECT_EQ(run.Err, "Wybrany plik nie zawiera algorytmu.\nPlik nie został utworzony za pomocą "
                       "tego programu. \n");
    EXPECT_EQ(run.Exit, 2);

    const std::string missing = (folder / "brak.alg").string();
    run = Run("--run '" + missing + "'");
    EXPECT_EQ(run.Err, "Nie można otworzyć pliku: " + missing + "\n");
    EXPECT_EQ(run.Exit, 2);
}

// A pipe that claims two billion blocks and never ends is refused at once, not read until
// memory runs out.
TEST_F(Headless, AnEndlessStreamClaimingTooManyBlocksIsRefused) {
    // printf sends a fixed header in octal, followed by an endless stream of zeros. The program
    // must exit by itself with code 2, because otherwise std::system would never return.
    const std::string command = "(printf '\\076\\157\\260\\071\\377\\377\\377\\177'; "
                                "cat /dev/zero) | '" +
                                std::string(TRELINDO_PROGRAM) + "' --run /dev/stdin 2> '" +
                                (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(Read(folder / "err.txt"),
              "Plik ma więcej bloków, niż program może wczytać (najwięcej 1048576).\n");
}

TEST_F(Headless, BadArguments) {
    const std::string file = WriteChart("1 start  -> 2\n2 end").string();
    // Each case lacks an option's value, has a malformed number, asks for zero steps, or names an
    // unknown option or engine. Every one must exit 2 with a message and print nothing on standard
    // output.
    const std::string cases[] = {"--run",
                                 "--run '" + file + "' --initial-value",
                                 "--run '" + file + "' --initial-value 1x",
                                 "--run '" + file + "' --fast",
                                 "--run '" + file + "' --max-steps 0",
                                 "--run '" + file + "' --max-steps 5x",
                                 "--run '" + file + "' --trace",

                                 "--run '" + file + "' --engine=fast",
                                 "--run '" + file + "' --engine"};
    for (const std::string& arguments : cases) {
        const Outcome run = Run(arguments);
        EXPECT_EQ(run.Exit, 2) << arguments;
        EXPECT_NE(run.Err, "") << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
    }
}

// A mistyped option must not start the window: without a display that aborts, and with one a
// script waits for a window nobody sees. No display here, so a window that starts fails at once.
TEST_F(Headless, AnUnknownOptionIsABadCall) {
    const std::string file = WriteChart("1 start  -> 2\n2 end").string();
    const std::pair<std::string, std::string> cases[] = {
        {"--rum '" + file + "'", "--rum"},         {"'" + file + "' --rum", "--rum"},
        {"--Run '" + file + "'", "--Run"},         {"--", "--"},
        {"--run '" + file + "' --fast", "--fast"},
    };
    for (const auto& [arguments, option] : cases) {
        // With no display set and the xcb platform forced, a window that starts fails at once
        // instead of waiting. The expected message names only the unknown option.
        const Outcome run =
            Run(arguments, {}, "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
        EXPECT_EQ(run.Exit, 2) << arguments;
        EXPECT_EQ(run.Err, "Trelindo – schematy blokowe algorytmów\nNieznany argument: " + option +
                               "\nOpis wywołania: trelindo --help\n")
            << arguments;
        EXPECT_EQ(run.Out, "") << arguments;
    }
}

// A result nobody received is not a success: a full disk or a closed output is said and exits 5.
TEST_F(Headless, LostOutputIsNotASuccess) {
    const fs::path chart = WriteChart(SumOfInputs);
    std::ofstream(folder / "in.txt", std::ios::binary) << "1\n5\n";
    // /dev/full makes every write fail, and >&- closes standard output. Both must exit 5 with the
    // same message.
    for (const std::string redirect : {"> /dev/full", ">&-"}) {
        const std::string command = std::string("'") + TRELINDO_PROGRAM + "' --run '" +
                                    chart.string() + "' --vars < '" + (folder / "in.txt").string() +
                                    "' " + redirect + " 2> '" + (folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << redirect;
        EXPECT_EQ(WEXITSTATUS(status), 5) << redirect;
        EXPECT_EQ(Read(folder / "err.txt"), "Nie można zapisać wyniku na standardowe wyjście.\n")
            << redirect;
    }
}

TEST_F(Headless, HelpDescribesTheOptions) {
    const Outcome run = Run("--help");
    EXPECT_EQ(run.Exit, 0);
    // Only the presence of each option in the help text is checked, not the wording around it.
    for (const char* option :
         {"--run", "--no-dynamic-arrays", "--initial-value", "--vars", "--counts", "--trace",
          "--max-steps", "--export", "--scale", "--transparent", "--version", "--engine=compiled",
          "--engine=reference", "--engine=register"}) {
        EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
}

TEST_F(Headless, CountsFollowTheVariables) {
    const Outcome run = RunChart(CountingLoop, {}, "--vars --counts");
    EXPECT_EQ(run.Exit, 0);
    // After s=6 come the --vars lines, then the --counts lines, each a block number and how many
    // times it ran. Block 3 runs four times and block 4 three times.
    EXPECT_EQ(run.Out, "s=6\ni\t3\ns\t6\n1\t1\n2\t1\n3\t4\n4\t3\n5\t1\n6\t1\n");
}

TEST_F(Headless, TheTraceHasAHeaderAndARowPerExecutedLine) {
    const fs::path csv = folder / "przebieg.csv";
    const Outcome run = RunChart(CountingLoop, {}, "--trace '" + csv.string() + "'");
    EXPECT_EQ(run.Exit, 0);
    const std::string trace = Read(csv);
    // The byte-order mark first, so that a spreadsheet reads the file as UTF-8.
    EXPECT_EQ(trace.substr(0, trace.find('\n') + 1),
              "\xEF\xBB\xBFkrok,blok,instrukcja,zmiany,wejście/wyjście\r\n");
    // A row holds the step, block, line, changes and input or output, and each row ends with CR
    // LF.
    EXPECT_NE(trace.find("\r\n4,4,i=i+1,i = 1,\r\n5,4,s=s+i,s = 1,\r\n"), std::string::npos);
    EXPECT_NE(trace.find("\r\n13,5,write s,,wypisano: s=6\r\n"), std::string::npos);
    // There are 14 line ends: the header and 13 rows, one per executed line. This matches
    // --max-steps 13 being enough for CountingLoop in AStepLimitEndsALoopWithExitFour.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 14);
}

// As for the other results: a trace that cannot be written is a lost output, not a bad call.
// A pipe or a device is no file for a trace: refused before the run, and left as it was.
TEST_F(Headless, ATraceThatCannotBeWrittenExitsWithFive) {
    const fs::path pipe = folder / "pipe.csv";
    // A fifo as the trace target checks that the program refuses it. The fifo must still exist
    // after the runs.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path Trace;
        std::string Reason;
    } cases[] = {
        {"/nonexistent-folder/t.csv", ""},
        {folder, "\nPowód: to jest folder"},
        {pipe, "\nPowód: to nie jest zwykły plik"},
        {"/dev/null", "\nPowód: to nie jest zwykły plik"},
    };
    // Every case exits 5 and prints nothing on standard output. The missing folder gives no reason
    // line, while the others add one.
    for (const auto& c : cases) {
        const Outcome run = RunChart(CountingLoop, {}, "--trace '" + c.Trace.string() + "'");
        EXPECT_EQ(run.Exit, 5) << c.Trace;
        EXPECT_EQ(run.Err, "Nie można zapisać pliku: " + c.Trace.string() + c.Reason + "\n")
            << c.Trace;
        EXPECT_EQ(run.Out, "") << c.Trace;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// A mistyped command line must not turn the student's flowchart into a table, however the
// same file is named.
TEST_F(Headless, ATraceOntoTheFlowchartItselfIsRefused) {
    const fs::path chart = WriteChart(CountingLoop);
    const std::string before = Read(chart);
    fs::create_symlink(chart, folder / "dowiazanie.alg");
    fs::create_hard_link(chart, folder / "kopia.alg");
    // The plain path, the path through ".", the symbolic link and the hard link all name the same
    // file. Each must be refused with exit 2, with the chart's bytes left unchanged.
    for (const fs::path& trace :
         {chart, folder / "." / "schemat.alg", folder / "dowiazanie.alg", folder / "kopia.alg"}) {
        const Outcome run = Run("--run '" + chart.string() + "' --trace '" + trace.string() + "'");
        EXPECT_EQ(run.Exit, 2) << trace;
        EXPECT_EQ(run.Err, "Przebieg nie może zastąpić pliku algorytmu: " + trace.string() + "\n")
            << trace;
        EXPECT_EQ(run.Out, "") << trace;
        EXPECT_EQ(Read(chart), before) << trace;
    }
}

TEST_F(Headless, AStepLimitEndsALoopWithExitFour) {
    // Block 2 loops to itself, so the limit of 1000 stops it after 1000 executed lines, leaving i
    // at 1000 and exit code 4.
    const Outcome run =
        RunChart("1 start  -> 2\n2 process i=i+1 -> 2\n3 end", {}, "--max-steps 1000 --vars");
    EXPECT_EQ(run.Exit, 4);
    EXPECT_EQ(run.Out, "i\t1000\n");
    EXPECT_EQ(run.Err, "Przekroczono limit 1000 wykonanych instrukcji.\n");
    EXPECT_EQ(RunChart(CountingLoop, {}, "--max-steps 13").Exit, 0);
}

TEST_F(Headless, VersionIsTheProjectVersion) {
    const Outcome run = Run("--version");
    EXPECT_EQ(run.Exit, 0);
    // TrelindoVersion comes from TrelindoVersion.h, so this expectation follows the project's
    // version without edits.
    EXPECT_EQ(run.Out, std::string("Trelindo ") + TrelindoVersion + "\n");
    EXPECT_EQ(run.Err, "");
}

} // namespace
