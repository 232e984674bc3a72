/*
 * Checks the run history, breakpoints and what the controller records about a run: block counts,
 * executed lines, the trace and its CSV form, the output log and the line limit. RunPicture
 * gathers every visible part of the store and the position into one comparable value, so a step
 * back is checked as exact equality with the picture taken before the step. History tests run
 * under every engine, because stepping back moves the position that the engine must follow.
 * Breakpoints are a map from block number to a condition and a count, which the controller reads
 * through a pointer; edits made during a run are therefore announced with BreakpointsEdited.
 */
#include "InterpTestSupport.h"
#include "core/Windows1250.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// Everything a user can see of the store and the run position.
struct RunPicture {
    // One tuple per variable, in store order: name, three sizes and all elements with the last
    // index varying fastest. Comparing these catches both a changed value and an array that grew.
    std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, std::vector<int32_t>>> Store;
    int32_t Block = 0;
    int32_t Line = 0;
    int64_t Executed = 0;
    std::vector<int64_t> Counts;
    size_t TraceRows = 0;
    size_t Outputs = 0;
    // The defaulted equality compares every field, so any difference in store, position, counts,
    // trace length or output fails an ASSERT_EQ.
    bool operator==(const RunPicture&) const = default;
};

RunPicture Picture(const RunController& controller) {
    RunPicture picture;
    const VariableStore& store = controller.Store();
    // Variables are numbered from 1 to VarCount, matching the store's own numbering.
    for (int32_t i = 1; i <= store.VarCount(); ++i) {
        const Dimensions size = store.Size(i);
        std::vector<int32_t> elements;
        for (int32_t x = 1; x <= size.D1; ++x) {
            for (int32_t y = 1; y <= size.D2; ++y) {
                for (int32_t z = 1; z <= size.D3; ++z) {
                    elements.push_back(store.Element(i, x, y, z));
                }
            }
        }
        picture.Store.emplace_back(store.VarName(i), size.D1, size.D2, size.D3, elements);
    }
    picture.Block = controller.State().CurrentBlock;
    picture.Line = controller.State().CurrentLine;
    picture.Executed = controller.ExecutedLines();
    picture.Counts = controller.BlockCounts();
    picture.TraceRows = controller.Traced().RowCount();
    picture.Outputs = controller.Output().All().size();
    return picture;
}

// Every kind of line: an assignment, an element write that grows an array, a `set` fill, a
// read (of a whole array too), a write, a decision and the moves between blocks.
const char* const EveryKindOfLine = R"(
    1 start  -> 2
    2 process dim t[2]|t[4]=7|set m=((1,2),(3,4))|a=t[4]+m[2,2] -> 3
    3 io read b -> 4
    4 io read w -> 5
    5 io write a -> 6
    6 decision a<b ? 7 : 2
    7 process m[3,3]=a|a=a-1 -> 8
    8 end)";

// Going back moves the position under the engine, which must follow it.
class RunHistoryWith : public testing::TestWithParam<EngineChoice> {};

TEST_P(RunHistoryWith, EveryStepTakenBackRestoresTheStoreAndThePositionExactly) {
    Harness run(EveryKindOfLine, Options{.Engine = GetParam()});
    // On the first pass a=t[4]+m[2,2]=7+4=11, and b takes 5, so a<b fails and the decision returns
    // to block 2. The second pass reads 100 and (4), so a<b holds and block 7 runs. The four
    // answers cover exactly those two passes.
    run.host.Inputs = {"5", "(1,2,3)", "100", "(4)"};
    run.controller.StartStepByStep();
    std::vector<RunPicture> before{};
    // Each round takes a picture, steps, and if the run is still on, steps back and compares with
    // the picture before, then steps forward again and compares with the picture after.
    while (run.controller.RunActive()) {
        const RunPicture now = Picture(run.controller);
        run.controller.NextInstruction();
        if (!run.controller.RunActive()) {
            break;
        }
        const RunPicture after = Picture(run.controller);
        run.controller.StepBack();
        ASSERT_EQ(Picture(run.controller), now) << "back from step " << before.size();
        run.controller.NextInstruction(); // the `read` takes what it received the first time
        ASSERT_EQ(Picture(run.controller), after) << "forward again at step " << before.size();
        before.push_back(now);
    }
    EXPECT_TRUE(run.host.Inputs.empty()); // nothing typed was asked for twice
    // m[3,3] is 11 only if block 7 ran while a was still 11, which proves the run took both
    // passes.
    EXPECT_EQ(run.Value("m", 3, 3), 11);
    EXPECT_GT(before.size(), 15u);
}

TEST_P(RunHistoryWith, GoingBackNStepsAndForwardNEndsWhereARunWithoutGoingBackEnds) {
    Harness straight(EveryKindOfLine, Options{.Engine = GetParam()});
    straight.Run({"5", "(1,2,3)", "100", "(4)"});

    Harness run(EveryKindOfLine, Options{.Engine = GetParam()});
    run.host.Inputs = {"5", "(1,2,3)", "100", "(4)"};
    run.controller.StartStepByStep();
    // Twelve steps, nine back and nine forward must reproduce the picture at step 12. The rest of
    // the run must then match an uninterrupted run in both store and output.
    for (int i = 0; i < 12; ++i) {
        run.controller.NextInstruction();
    }
    const RunPicture at12 = Picture(run.controller);
    for (int i = 0; i < 9; ++i) {
        run.controller.StepBack();
    }
    for (int i = 0; i < 9; ++i) {
        run.controller.NextInstruction();
    }
    EXPECT_EQ(Picture(run.controller), at12);
    run.controller.Resume();
    EXPECT_EQ(Picture(run.controller).Store, Picture(straight.controller).Store);
    const auto texts = [](const OutputLog& log) {
        std::vector<std::string> all;
        for (const OutputLog::Entry& entry : log.All()) {
            all.push_back(entry.Text);
        }
        return all;
    };
    // a is written once per pass, both times as 11.
    EXPECT_EQ(texts(run.controller.Output()), (std::vector<std::string>{"a=11", "a=11"}));
    EXPECT_EQ(texts(run.controller.Output()), texts(straight.controller.Output()));
}

// Names each instantiation after its engine; any value other than Reference or Compiled is
// labelled Register.
INSTANTIATE_TEST_SUITE_P(Engines, RunHistoryWith, testing::ValuesIn(Engines), [](const auto& info) {
    return info.param == EngineChoice::Reference  ? "Reference"
           : info.param == EngineChoice::Compiled ? "Compiled"
                                                  : "Register";
});

TEST(RunHistory, AValueChangedByTheUserMakesAReadAskAgain) {
    Harness run("1 start  -> 2\n2 io read a -> 3\n3 process b=a*2 -> 4\n4 end");
    run.host.Inputs = {"7"};
    run.controller.StartStepByStep();
    run.controller.NextInstruction(); // into the read block
    run.controller.NextInstruction(); // read a
    // Taking back the read resets a to 0. The user's change to b then makes the remembered answer
    // unusable, so the read asks again and takes 8, giving b=16.
    run.controller.StepBack();
    EXPECT_EQ(run.Value("a"), 0);
    run.controller.SetValueByUser(run.controller.Store().FindVariable("b"), 1, 1, 1, 3);
    run.host.Inputs = {"8"};
    run.controller.Resume();
    EXPECT_EQ(run.Value("b"), 16);
}

TEST(RunHistory, StepBackIsOfferedOnlyWhilePausedWithStepsToTakeBack) {
    Harness run("1 start  -> 2\n2 process a=1|a=2 -> 3\n3 end");
    run.controller.StartStepByStep(); // the Start block's line
    EXPECT_TRUE(run.host.Commands.StepBack);
    run.controller.StepBack();
    EXPECT_FALSE(run.host.Commands.StepBack);
    // Only the first step has been taken, so after stepping back none remain: the command turns
    // off and the status reports a count of 0.
    EXPECT_EQ(run.host.Status, "Cofnięto. Wykonano 0 instrukcji.");
    run.controller.Resume();
    EXPECT_FALSE(run.host.Commands.StepBack);
}

TEST(RunHistory, BlockBackReturnsToTheStartOfTheBlockBefore) {
    Harness run(R"(
        1 start  -> 2
        2 process a=1|b=2 -> 3
        3 process c=3|d=4 -> 4
        4 end)");
    run.controller.StartStepByStep();
    run.controller.NextInstruction(); // into block 2
    run.controller.NextBlock();       // through block 2 and c=3
    ASSERT_EQ(run.controller.State().CurrentBlock, 3);
    run.controller.BlockBack();
    EXPECT_EQ(run.controller.State().CurrentBlock, 2);
    EXPECT_EQ(run.controller.State().CurrentLine, 0);
    EXPECT_EQ(run.Value("a"), 0);
    EXPECT_EQ(run.Value("c"), 0);
    // From there NextBlock runs a=1 and b=2, moves and runs c=3, reaching the same position as
    // before.
    run.controller.NextBlock();
    EXPECT_EQ(run.controller.State().CurrentBlock, 3);
    EXPECT_EQ(run.controller.State().CurrentLine, 1);
}

TEST(RunHistory, PastTheBudgetTheOldestStepsAreForgotten) {
    Harness run("1 start  -> 2\n2 process i=i+1 -> 2\n3 end");
    run.controller.SetHistoryBudget(4096);
    run.host.OnPump = [&] {
        // Pumping once per step, the run is paused at pump 2000 with thousands of steps behind it,
        // far more than the budget can hold.
        if (run.host.Pumps == 2000) {
            run.controller.Pause();
        }
    };
    run.Run();
    const size_t kept = run.controller.StepsBack();
    EXPECT_GT(kept, 10u);
    EXPECT_LT(kept, 200u);
    // The oldest steps are dropped to keep the history within the byte budget, which leaves
    // between 10 and 200 steps.
    EXPECT_LE(run.controller.HistoryBytes(), 4096u);
    run.controller.StepBack();
    // Only the start of the word after the count is matched, since, as the line-count status test
    // shows, its ending changes with the number.
    EXPECT_NE(run.host.Status.find("Można cofnąć jeszcze o " + std::to_string(kept - 1) + " kro"),
              std::string::npos)
        << run.host.Status;
    for (size_t i = 1; i < kept; ++i) {
        run.controller.StepBack();
    }
    EXPECT_NE(run.host.Status.find("Dalej nie można cofnąć"), std::string::npos);
    EXPECT_FALSE(run.host.Commands.StepBack);
    // Steps alternate between i=i+1 and the move back into the block, so taking back all kept
    // steps undoes about one increment per two steps, as (kept+1)/2 works out.
    EXPECT_EQ(run.Value("i"), 1000 - static_cast<int32_t>(kept + 1) / 2);
}

// Steps of many changes (a fill, a growth) and of none, forgotten a part at a time: every step
// still kept goes back to exactly the state a run stepped forward to it has.
TEST(RunHistory, StepsKeptAfterForgettingStillGoBackExactly) {
    const char* const chart = R"(
        1 start  -> 2
        2 process dim m[4]|dim t[1]|k=0 -> 3
        3 process set m=(1,2,3,4)|t[k+2]=k|k=k+1 -> 4
        4 decision k<40 ? 3 : 5
        5 end)";
    Harness run(chart);
    // 2000 bytes is far smaller than 150 steps of fills and growth need, so forgetting happens
    // several times during the loop.
    run.controller.SetHistoryBudget(2000);
    // Starting step by step takes the first step.
    run.controller.StartStepByStep();
    for (int i = 0; i < 150; ++i) {
        run.controller.NextInstruction();
    }
    ASSERT_TRUE(run.controller.RunActive());
    const size_t kept = run.controller.StepsBack();
    ASSERT_LT(kept, 100u); // some were forgotten
    EXPECT_LE(run.controller.HistoryBytes(), 2000u);
    Harness forward(chart);
    forward.controller.StartStepByStep();
    // afterSteps[k] is the picture after k more steps than starting takes, so i steps back from
    // 150 must equal afterSteps[150 - i].
    std::vector<RunPicture> afterSteps{Picture(forward.controller)};
    for (int i = 0; i < 150; ++i) {
        forward.controller.NextInstruction();
        afterSteps.push_back(Picture(forward.controller));
    }
    for (size_t i = 1; i <= kept; ++i) {
        run.controller.StepBack();
        ASSERT_EQ(Picture(run.controller), afterSteps[150 - i]) << i << " steps back";
    }
    EXPECT_FALSE(run.host.Commands.StepBack);
    EXPECT_TRUE(run.host.Errors.empty());
}

// Where pairs a condition text with a visit count, as in {"i = 2", 0}; Status is the exact text
// expected while paused.
struct BreakpointCase {
    const char* Name;
    Breakpoint Where;
    int32_t StopsWithI; // -1: runs to the end
    const char* Status;
};

class Breakpoints4 : public testing::TestWithParam<BreakpointCase> {};

TEST_P(Breakpoints4, AFreeRunPausesBeforeTheBlockWhenTheBreakpointSaysSo) {
    const BreakpointCase& c = GetParam();
    Harness run(CountingLoop);
    // The map sends block 4 to the case's breakpoint; the controller keeps only a pointer, so the
    // map must outlive the run.
    const Breakpoints set{{4, c.Where}};
    run.controller.SetBreakpoints(&set);
    run.Run();
    if (c.StopsWithI < 0) {
        EXPECT_FALSE(run.controller.RunActive());
        return;
    }
    EXPECT_TRUE(run.controller.RunActive());
    EXPECT_TRUE(run.host.Commands.Resume);
    EXPECT_EQ(run.controller.State().CurrentBlock, 4);
    // The pause comes before any line of block 4 runs, so CurrentLine is 0.
    EXPECT_EQ(run.controller.State().CurrentLine, 0);
    EXPECT_EQ(run.Value("i"), c.StopsWithI);
    EXPECT_EQ(run.host.Status, c.Status);
    EXPECT_TRUE(run.host.Errors.empty());
}

// Block 4 of CountingLoop is entered with i at 0, 1 and 2; the block counts test shows three
// visits. A count of 3 therefore stops on the last visit, with i at 2. A condition that cannot be
// evaluated stops at the first visit and names its error in the status, not in a dialog, so Errors
// stays empty.
INSTANTIATE_TEST_SUITE_P(
    RunController, Breakpoints4,
    testing::Values(
        BreakpointCase{"Always", {}, 0, "Zatrzymano przed blokiem 4 (punkt przerwania)."},
        BreakpointCase{
            "Condition", {"i = 2", 0}, 2, "Zatrzymano przed blokiem 4 (punkt przerwania)."},
        BreakpointCase{"ConditionNeverTrue", {"i>10", 0}, -1, ""},
        BreakpointCase{"ThirdTime", {"", 3}, 2, "Zatrzymano przed blokiem 4 (punkt przerwania)."},
        BreakpointCase{"ThirdTimeTheConditionHolds",
                       {"i>=0", 3},
                       2,
                       "Zatrzymano przed blokiem 4 (punkt przerwania)."},
        BreakpointCase{"BadOperator",
                       {"i", 0},
                       0,
                       "Błąd w warunku punktu przerwania bloku 4: Niedozwolony operator. Przykład: "
                       "<>,=,==,!=,<=,>=,=>,=<,<,>"},
        BreakpointCase{"UnknownName",
                       {"zz>1", 0},
                       0,
                       "Błąd w warunku punktu przerwania bloku 4: Błędne odwołanie do zmiennej. "
                       "#2 zz"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RunBreakpoints, ResumingLeavesTheBlockAndStopsAtTheNextVisit) {
    Harness run(CountingLoop);
    const Breakpoints set{{4, {}}};
    run.controller.SetBreakpoints(&set);
    run.Run();
    // Resuming first leaves block 4, so the same breakpoint does not stop the run again at once;
    // it stops at the next visit, with i at 1.
    run.controller.Resume();
    EXPECT_EQ(run.Value("i"), 1);
    EXPECT_EQ(run.controller.State().CurrentBlock, 4);
}

// The window changes the set while the run hands over its messages, and says so.
TEST(RunBreakpoints, ABreakpointSetDuringAFreeRunStopsItAtTheNextVisit) {
    Harness run(CountingLoop);
    Breakpoints set;
    run.controller.SetBreakpoints(&set);
    run.host.OnPump = [&] {
        // Set once, when a pump sees i at 1; BreakpointsEdited tells the controller the map
        // changed behind its pointer.
        if (run.Value("i") == 1 && set.empty()) {
            set[4] = {};
            run.controller.BreakpointsEdited();
        }
    };
    run.Run();
    ASSERT_TRUE(run.controller.RunActive());
    EXPECT_EQ(run.controller.State().CurrentBlock, 4);
    EXPECT_EQ(run.Value("i"), 1);
    // Clearing the map and announcing it lets Resume run to the end.
    set.clear();
    run.controller.BreakpointsEdited();
    run.controller.Resume();
    EXPECT_FALSE(run.controller.RunActive());
}

TEST(RunBreakpoints, AConditionThatReadsPastAnArrayLeavesTheArrayAsItWas) {
    Harness run("1 start  -> 2\n2 process dim t[2] -> 3\n3 process a=1 -> 4\n4 end");
    // Reading t[9] in a condition must not grow t, unlike a written element such as t[4]=7 in the
    // history chart.
    const Breakpoints set{{3, {"t[9]=0", 0}}};
    run.controller.SetBreakpoints(&set);
    run.Run();
    ASSERT_TRUE(run.controller.RunActive());
    const VariableStore& store = run.controller.Store();
    EXPECT_EQ(store.Size(store.FindVariable("t")).D1, 2);
}

TEST(RunInsight, CountsAndTraceOfASmallLoop) {
    Harness run(CountingLoop, Options{.WriteWithoutStopping = true});
    run.Run();
    // Index 0 is unused; decision block 3 is counted four times and the two-line block 4 three
    // times.
    EXPECT_EQ(run.controller.BlockCounts(), (std::vector<int64_t>{0, 1, 1, 4, 3, 1, 1}));
    // i=0, s=0, four decisions, three times two lines, the write.
    EXPECT_EQ(run.controller.ExecutedLines(), 13);
    EXPECT_TRUE(run.host.Writes.empty());
    ASSERT_EQ(run.controller.Output().All().size(), 1u);
    EXPECT_EQ(run.controller.Output().All()[0].Text, "s=6");

    const RunTrace& trace = run.controller.Traced();
    // One row per executed line, the 13 counted above.
    ASSERT_EQ(trace.RowCount(), 13u);
    const auto row = [&](size_t i) {
        return trace.Text(i, run.controller.Lines(), run.controller.Store());
    };
    EXPECT_EQ(row(0).Line, "i=0");
    EXPECT_EQ(row(0).Changes, "i = 0");
    EXPECT_EQ(row(2).Line, "i<3");
    EXPECT_EQ(row(2).Block, 3);
    // A decision changes no variable, so its Changes field is empty.
    EXPECT_EQ(row(2).Changes, "");
    EXPECT_EQ(row(4).Changes, "s = 1");
    EXPECT_EQ(row(12).Number, 13);
    EXPECT_EQ(row(12).Io, "wypisano: s=6");
    // The CSV fields are number, block, line, changes and input or output; the empty changes field
    // stays bare, and the row ends with CRLF.
    EXPECT_EQ(TraceCsvLine(row(12)), "13,5,write s,,wypisano: s=6\r\n");
}

TEST(RunInsight, WithCountsShownTheEndOfARunSaysHowManyLinesRan) {
    // rounds of an assignment and a decision, then one line more: 2 * rounds + 1 lines
    const auto loop = [](int rounds) {
        return "1 start  -> 2\n2 process i=i+1 -> 3\n3 decision i<" + std::to_string(rounds) +
               " ? 2 : 4\n4 process a=0 -> 5\n5 end";
    };
    const struct {
        std::string Chart;
        const char* Status;
    } cases[] = {
        {"1 start  -> 2\n2 process a=0 -> 3\n3 end",
         "Algorytm został wykonany. Wykonano 1 instrukcję."},
        {loop(1), "Algorytm został wykonany. Wykonano 3 instrukcje."},
        {loop(6), "Algorytm został wykonany. Wykonano 13 instrukcji."},
        {loop(11), "Algorytm został wykonany. Wykonano 23 instrukcje."},
        {loop(6172), "Algorytm został wykonany. Wykonano 12 345 instrukcji."},
    };
    for (const auto& c : cases) {
        Harness run(c.Chart, Options{.ShowCounts = true});
        run.Run();
        EXPECT_EQ(run.host.Status, c.Status);
    }
}

// A window that shows the output log learns when a run starts writing there.
TEST(RunInsight, EachRunTellsOfItsFirstWriteThatDidNotStop) {
    struct Listener final : RunInsightListener {
        void RunInsightChanged() override {}
        void RunStarted() override { Events += 'S'; }
        void FirstOutputLogged() override { Events += 'W'; }
        std::string Events;
    } listener;
    Harness run("1 start  -> 2\n2 process s=1 -> 3\n3 io write s|write s -> 4\n4 end",
                Options{.WriteWithoutStopping = true});
    run.controller.SetInsightListener(&listener);
    run.Run();
    run.Run();
    // Each run signals its start, and its first logged write only once: two writes still give one
    // W. When writes stop in a dialog nothing is logged, so the third run adds only S.
    EXPECT_EQ(listener.Events, "SWSW");
    run.options.WriteWithoutStopping = false; // each write stops in its dialog
    run.Run();
    EXPECT_EQ(listener.Events, "SWSWS");
}

TEST(RunInsight, AVeryLongWrittenValueIsKeptAsItsBeginningAndLength) {
    Harness run("1 start  -> 2\n2 process dim t[300,300] -> 3\n3 io write t -> 4\n4 end",
                Options{.WriteWithoutStopping = true});
    // t holds 300*300 = 90000 zeros, so its written value is far longer than the log keeps.
    run.Run();
    ASSERT_EQ(run.controller.Output().All().size(), 1u);
    const std::string& logged = run.controller.Output().All()[0].Text;
    EXPECT_EQ(logged.substr(0, 8), "t=((0,0,");
    EXPECT_NE(logged.find("… (obcięto; wartość ma "), std::string::npos);
    // The log keeps the beginning of the value and a note of its length, which stays under 100100
    // bytes; the trace's input/output field is cut much shorter still.
    EXPECT_LT(logged.size(), 100100u);
    const std::string io =
        run.controller.Traced().Text(0, run.controller.Lines(), run.controller.Store()).Io;
    EXPECT_LT(io.size(), 300u);
}

TEST(RunInsight, TheTraceKeepsItsCapAndSaysItWasCut) {
    Harness run(CountingLoop);
    run.controller.SetTraceOn(true);
    // Traced() returns a const reference, so the cap is reached through a cast.
    RunTrace& trace = const_cast<RunTrace&>(run.controller.Traced());
    trace.SetCap(5);
    run.Run();
    EXPECT_EQ(trace.RowCount(), 5u);
    // Rows beyond the cap are dropped, and Cut() reports that this happened.
    EXPECT_TRUE(trace.Cut());
}

TEST(RunInsight, ElementsAreNamedWithAsManyIndicesAsTheArrayHas) {
    Harness run("1 start  -> 2\n2 process dim t[2,2]|dim u[3]|t[2,1]=5|u[3]=-1 -> 3\n3 end");
    run.Run();
    const RunTrace& trace = run.controller.Traced();
    // The dim lines leave no rows, so the four lines give two.
    ASSERT_EQ(trace.RowCount(), 2u);
    EXPECT_EQ(trace.Text(0, run.controller.Lines(), run.controller.Store()).Changes, "t[2,1] = 5");
    EXPECT_EQ(trace.Text(1, run.controller.Lines(), run.controller.Store()).Changes, "u[3] = -1");
}

TEST(RunInsight, CsvQuotesFieldsWithCommasAndQuotes) {
    // A field with a comma or a quote is wrapped in quotes, with inner quotes doubled; the empty
    // last field stays bare.
    EXPECT_EQ(TraceCsvLine({7, 2, "t[1,2]=\"x\"", "t[1,2] = 3", ""}),
              "7,2,\"t[1,2]=\"\"x\"\"\",\"t[1,2] = 3\",\r\n");
}

// A spreadsheet would run such a cell as a formula; a plain number runs nothing.
TEST(RunInsight, CsvCellsThatWouldBeFormulasStartWithAnApostrophe) {
    // A cell starting with =, +, -, @, a tab or a CR gets a leading apostrophe, and the usual
    // quoting then applies, so a CR or a comma puts quotes around the apostrophe too. A sign
    // followed only by digits is left as it is, and so is text already starting with an
    // apostrophe.
    const struct {
        const char* Text;
        const char* Cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"=1,2", "\"'=1,2\""},
        {"-", "'-"},
        {"-5", "-5"},
        {"+17", "+17"},
        {"a=-5", "a=-5"},
        {"'=1", "'=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TraceCsvLine({1, 2, c.Text, c.Text, c.Text}),
                  std::string("1,2,") + c.Cell + ',' + c.Cell + ',' + c.Cell + "\r\n");
    }
}

TEST(RunInsight, ALineLimitEndsALoopThatNeverStops) {
    Harness run("1 start  -> 2\n2 process i=i+1|j=j+1 -> 2\n3 end");
    // The two lines alternate, so eleven lines run i=i+1 six times and j=j+1 five times before the
    // limit ends the run.
    run.controller.SetLineLimit(11);
    run.Run();
    EXPECT_TRUE(run.controller.LineLimitReached());
    EXPECT_FALSE(run.controller.RunActive());
    EXPECT_EQ(run.controller.ExecutedLines(), 11);
    EXPECT_EQ(run.Value("i"), 6);
    EXPECT_EQ(run.Value("j"), 5);
}

struct LoopCase {
    const char* Name;
    const char* Chart;
    bool LimitReached;
};

class RunInsightLoops : public ::testing::TestWithParam<LoopCase> {};

// Blocks without instructions going round for ever run no line, yet the limit must end them.
TEST_P(RunInsightLoops, ALineLimitEndsLoopsWithoutInstructions) {
    Harness run(GetParam().Chart);
    run.controller.SetLineLimit(1);
    run.Run();
    EXPECT_EQ(run.controller.LineLimitReached(), GetParam().LimitReached);
    EXPECT_FALSE(run.controller.RunActive());
}

// A Start linked to itself, empty blocks in a cycle, or a cycle holding only comments and dim must
// still reach a limit of one line. The chain of empty blocks reaches x=1 and ends after that
// single line, so its limit is never reached.
INSTANTIATE_TEST_SUITE_P(
    RunController, RunInsightLoops,
    ::testing::Values(
        LoopCase{"StartLinkedToItself", "1 start  -> 1\n2 end", true},
        LoopCase{"EmptyBlocks", "1 start  -> 2\n2 node  -> 3\n3 process  -> 2\n4 end", true},
        LoopCase{"CommentsAndDim",
                 "1 start  -> 2\n2 process 'nic|dim t[2] -> 3\n3 node  -> 2\n4 end", true},
        LoopCase{"LongWayIsNoLoop",
                 "1 start  -> 2\n2 node  -> 3\n3 node  -> 4\n4 node  -> 5\n5 process x=1 -> "
                 "6\n6 end",
                 false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
