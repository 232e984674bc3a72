/*
 * Drives RunController through a Harness that loads a flowchart written one block per line
 * ("number kind lines -> next", lines split by |) and records everything a FakeHost is told. The
 * tests check the commands offered, whether editing is enabled, the status text, redraw modes,
 * pumps and delays. They cover free and step-by-step runs and the moves between them: pause,
 * resume, stop, step back and errors. They also check how the time slice decides when the host is
 * pumped, and how highlighting makes each line draw and wait regardless of the slice. A separate
 * TimeSlice test checks that Step reports the end of a slice after every step for a zero length
 * and never within the loop for an hour.
 */
#include "InterpTestSupport.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// Idle has every command off. Paused is what a stopped run offers: every field on except the
// third.
constexpr RunCommands Idle{};
constexpr RunCommands Paused{true, true, false, true, true, true, true, true};

// Block 2 has two lines, so a step can stop between them. Block 3 follows with one line.
const char* const TwoLines = R"(
    1 start x=1 -> 2
    2 process a=1|b=2 -> 3
    3 process c=3 -> 4
    4 end)";

TEST(RunController, AFreeRunEndsAtKoniec) {
    Harness run("1 start x=1 -> 2\n2 end");
    run.Run();
    // A free run ends with the host idle, editing back on, the instruction label blank and the
    // chart drawn normally.
    EXPECT_EQ(run.host.Status, "Algorytm został wykonany.");
    EXPECT_EQ(run.host.Commands, Idle);
    EXPECT_TRUE(run.host.EditingEnabled);
    EXPECT_EQ(run.host.Pumps, 2); // one step for the line, one for the move to Koniec
    EXPECT_EQ(run.host.ListRefreshes, 1);
    EXPECT_EQ(run.host.Instruction, "");
    EXPECT_EQ(run.host.Redraws.back(), rmNormal);
}

TEST(RunController, StepByStepRunsOneLineAndPauses) {
    Harness run(TwoLines);
    run.controller.StartStepByStep();
    // Starting step by step already runs Start's x=1. CurrentLine counts the lines of the current
    // block already run, 0 meaning none yet.
    EXPECT_EQ(run.controller.State().CurrentBlock, 1);
    EXPECT_EQ(run.controller.State().CurrentLine, 1);
    EXPECT_EQ(run.host.Commands, Paused);
    EXPECT_FALSE(run.host.EditingEnabled);
    EXPECT_EQ(run.host.Status, "Wstrzymano.");
}

TEST(RunController, TheStepCommandsWithNoRunStartAStepByStepRun) {
    // Member pointers let one loop try both commands, each on a fresh harness so that no run is
    // active yet.
    for (const auto command : {&RunController::NextInstruction, &RunController::NextBlock}) {
        Harness run(TwoLines);
        (run.controller.*command)();
        EXPECT_EQ(run.controller.State().CurrentBlock, 1);
        EXPECT_EQ(run.controller.State().CurrentLine, 1);
        EXPECT_EQ(run.host.Commands, Paused);
    }
}

// A move into the next block runs no line there, so no line's drawing would show it.
TEST(RunController, EveryStepCommandShowsWhereTheRunStandsAfterIt) {
    Harness run(TwoLines);
    run.controller.StartStepByStep();
    for (const auto command : {&RunController::NextInstruction, &RunController::NextBlock}) {
        // Cleared before each command so that back() shows only what that command drew.
        run.host.Redraws.clear();
        (run.controller.*command)();
        ASSERT_FALSE(run.host.Redraws.empty());
        EXPECT_EQ(run.host.Redraws.back(), rmRunStep);
    }
}

TEST(RunController, TheStatusSaysWhetherTheRunGoesOnOrWaits) {
    Harness run("1 start  -> 2\n2 process i=i+1 -> 2\n3 end");
    run.host.Status = "Algorytm został wykonany."; // the last run's
    std::string whileRunning;
    // At the tenth pump the run is still going, so the status is captured then and the run is
    // paused from inside the pump, as a window's button would do.
    run.host.OnPump = [&] {
        if (run.host.Pumps == 10) {
            whileRunning = run.host.Status;
            run.controller.Pause();
        }
    };
    run.Run();
    EXPECT_EQ(whileRunning, "Wykonywanie...");
    EXPECT_EQ(run.host.Status, "Wstrzymano.");
    run.controller.StepBack();
    // rfind at 0 tests a prefix: the step-back status continues with counts from the history.
    EXPECT_EQ(run.host.Status.rfind("Cofnięto.", 0), 0u) << run.host.Status;
    run.controller.NextInstruction();
    EXPECT_EQ(run.host.Status, "Wstrzymano.");
    // Stopping clears the status rather than reporting completion.
    run.controller.StopRun();
    EXPECT_EQ(run.host.Status, "");
}

TEST(RunController, NextBlockAlsoRunsTheFirstLineOfTheNextBlock) {
    Harness run(TwoLines);
    run.controller.StartStepByStep();
    run.controller.NextInstruction(); // leaves Start
    run.controller.NextInstruction(); // a=1
    run.controller.NextBlock();
    EXPECT_EQ(run.controller.State().CurrentBlock, 3);
    EXPECT_EQ(run.controller.State().CurrentLine, 1);
    EXPECT_EQ(run.Value("b"), 2);
    EXPECT_EQ(run.Value("c"), 3);
}

// A damaged file can link a block to itself; the editor refuses such links.
TEST(RunController, NextBlockEndsWhenTheBlockLeadsBackToItself) {
    Harness run("1 start  -> 2\n2 process a=a+1|b=b+1 -> 2\n3 end");
    run.controller.StartStepByStep();
    run.controller.NextInstruction(); // into the looping block
    // From the top of block 2 this runs a=a+1 and b=b+1, follows the link back into block 2 and
    // runs its first line again, leaving a at 2 and b at 1. The second NextBlock repeats that
    // round, so a reaches 3.
    run.controller.NextBlock();
    EXPECT_EQ(run.controller.State().CurrentBlock, 2);
    EXPECT_EQ(run.controller.State().CurrentLine, 1);
    EXPECT_EQ(run.Value("a"), 2);
    EXPECT_EQ(run.Value("b"), 1);
    run.controller.NextBlock();
    EXPECT_EQ(run.Value("a"), 3);
}

TEST(RunController, AStepThatReachesKoniecEndsTheRunQuietly) {
    Harness run("1 start  -> 2\n2 end");
    run.controller.StartStepByStep();
    run.controller.NextInstruction();
    EXPECT_EQ(run.host.Commands, Idle);
    EXPECT_TRUE(run.host.EditingEnabled);
    // Reaching the end block by a step leaves the status blank, unlike the completion text of a
    // free run.
    EXPECT_EQ(run.host.Status, "");
}

TEST(RunController, ResumeRunsToTheEnd) {
    Harness run(TwoLines);
    run.controller.StartStepByStep();
    // Resume continues freely to the end block and reports completion, just as a run started
    // freely does.
    run.controller.Resume();
    EXPECT_EQ(run.Value("c"), 3);
    EXPECT_EQ(run.host.Status, "Algorytm został wykonany.");
    EXPECT_EQ(run.host.Commands, Idle);
}

TEST(RunController, StoppingWhilePausedDoesNotSayTheRunWasDone) {
    Harness run(TwoLines);
    run.controller.StartStepByStep();
    run.controller.StopRun();
    EXPECT_EQ(run.host.Commands, Idle);
    EXPECT_TRUE(run.host.EditingEnabled);
    EXPECT_EQ(run.host.Status, "");
}

TEST(RunController, StoppingDuringAFreeRunFinishesIt) {
    Harness run("1 start  -> 2\n2 process i=i+1 -> 2\n3 end");
    run.host.OnPump = [&] {
        if (run.host.Pumps == 50) {
            run.controller.StopRun();
        }
    };
    run.Run();
    // No pump follows the one that stopped the run, and a stop during a free run ends with the
    // completion text, unlike a stop while paused.
    EXPECT_EQ(run.host.Pumps, 50);
    EXPECT_EQ(run.host.Status, "Algorytm został wykonany.");
    EXPECT_EQ(run.host.Commands, Idle);
    EXPECT_TRUE(run.host.EditingEnabled);
}

TEST(RunController, PausingDuringAFreeRunPausesIt) {
    Harness run("1 start  -> 2\n2 process i=i+1 -> 2\n3 end");
    run.host.OnPump = [&] {
        if (run.host.Pumps == 10) {
            run.controller.Pause();
        }
    };
    run.Run();
    EXPECT_EQ(run.host.Commands, Paused);
    EXPECT_EQ(run.host.Status, "Wstrzymano.");
    EXPECT_EQ(run.Value("i"), 4); // steps 3, 5, 7 and 9; the others move between blocks
}

TEST(RunController, AnErrorEndsTheRunAndLeavesItIdle) {
    Harness run("1 start  -> 2\n2 process a=1/0 -> 3\n3 end");
    run.Run();
    EXPECT_EQ(run.host.Errors, std::vector<std::string>{"Dzielenie przez zero."});
    EXPECT_EQ(run.host.Commands, Idle);
    EXPECT_TRUE(run.host.EditingEnabled);
    EXPECT_EQ(run.host.Status, "");
    // The position stays on the block whose line failed.
    EXPECT_EQ(run.controller.State().CurrentBlock, 2);
    // The red mark first, then the normal drawing once the dialog is closed.
    const auto red = std::find(run.host.Redraws.begin(), run.host.Redraws.end(), rmRunError);
    ASSERT_NE(red, run.host.Redraws.end());
    EXPECT_EQ(run.host.Redraws.back(), rmNormal);
}

TEST(RunController, StepsWaitOnlyWhileHighlighting) {
    Harness run("1 start  -> 2\n2 end");
    run.Run();
    EXPECT_EQ(run.host.Delays, 3); // two steps, each delayed, and once more at the end
    EXPECT_EQ(run.host.Pumps, 2);
    run.host.Delays = 0;
    // With highlighting off, the same run waits on no step and not at the end either.
    run.host.Highlight = false;
    run.Run();
    EXPECT_EQ(run.host.Delays, 0);
}

// A long slice: the window is asked nothing while the run goes on, however many lines it runs.
TEST(RunController, AFreeRunWithoutHighlightingCallsTheHostOncePerSlice) {
    Harness run(CountingLoop);
    run.host.Highlight = false;
    // An hour-long slice never ends during this short run, so the host is not pumped at all.
    // Highlighting is asked about once, and one run-step redraw is made.
    run.controller.SetTimeSlice(std::chrono::hours(1));
    run.Run();
    EXPECT_EQ(run.Value("s"), 6);
    EXPECT_EQ(run.host.Pumps, 0);
    EXPECT_EQ(run.host.HighlightAsks, 1);
    EXPECT_EQ(run.host.Delays, 0);
    EXPECT_EQ(std::count(run.host.Redraws.begin(), run.host.Redraws.end(), rmRunStep), 1);
}

TEST(RunController, HighlightingShowsEveryLineHoweverLongTheSlice) {
    Harness perStep(CountingLoop);
    perStep.Run();
    Harness run(CountingLoop);
    run.controller.SetTimeSlice(std::chrono::hours(1));
    run.Run();
    EXPECT_EQ(run.host.Pumps, 0);
    // Highlighting makes the drawing and waiting per line independent of the slice length: the
    // hour-long slice gives the same redraws and delays as the harness's default slice, yet no
    // pumps.
    EXPECT_EQ(run.host.Redraws, perStep.host.Redraws);
    EXPECT_EQ(run.host.Delays, perStep.host.Delays);
}

// Turned off during a run, highlighting stops drawing and waiting; the label is cleared when
// the run leaves the block, as before.
TEST(RunController, HighlightingTurnedOffDuringARunIsSeenAtTheNextSlice) {
    Harness run("1 start  -> 2\n2 process i=i+1 -> 2\n3 end");
    run.host.OnPump = [&] {
        // At pump 5 highlighting is switched off and the redraw record is cleared. After that no
        // step waits, so Delays stays at the five already made, and only one run-step redraw
        // follows.
        if (run.host.Pumps == 5) {
            run.host.Highlight = false;
            run.host.Redraws.clear();
        }
        if (run.host.Pumps == 20) {
            run.controller.Pause();
        }
    };
    run.Run();
    EXPECT_EQ(run.host.Instruction, "");
    EXPECT_EQ(run.host.Delays, 5);
    EXPECT_EQ(std::count(run.host.Redraws.begin(), run.host.Redraws.end(), rmRunStep), 1);
}

TEST(TimeSlice, EndsAfterEveryStepOrNeverAsItsLengthSays) {
    // Step returns whether the slice has ended: a zero length ends on every step, and an hour
    // never ends within these 100000 steps.
    TimeSlice each(TimeSlice::Clock::duration::zero());
    each.Restart();
    TimeSlice hourly(std::chrono::hours(1));
    hourly.Restart();
    int eachEnded = 0;
    int hourlyEnded = 0;
    for (int i = 0; i < 100000; ++i) {
        eachEnded += each.Step();
        hourlyEnded += hourly.Step();
    }
    EXPECT_EQ(eachEnded, 100000);
    EXPECT_EQ(hourlyEnded, 0);
}

TEST(RunController, ValuesTheUserSetsWhilePausedAreUsedWhenTheRunGoesOn) {
    Harness run(R"(
        1 start  -> 2
        2 process dim m[2,2]|a=1 -> 3
        3 process b=a+m[2,1] -> 4
        4 end)");
    run.controller.StartStepByStep();
    run.controller.NextBlock();       // into block 2, through its dim line
    run.controller.NextInstruction(); // a=1
    ASSERT_EQ(run.controller.State().CurrentBlock, 2);
    const VariableStore& store = run.controller.Store();
    // SetValueByUser takes a variable's number and three indices. Here a becomes 40 and m[2,1]
    // becomes 2, so b=a+m[2,1] gives 42, while the untouched m[1,2] stays 0.
    run.controller.SetValueByUser(store.FindVariable("a"), 1, 1, 1, 40);
    run.controller.SetValueByUser(store.FindVariable("m"), 2, 1, 1, 2);
    run.controller.Resume();
    EXPECT_EQ(run.Value("b"), 42);
    EXPECT_EQ(run.Value("m", 1, 2), 0);
}

TEST(RunController, VariablesStayAfterTheRun) {
    Harness run("1 start  -> 2\n2 process a=41+1 -> 3\n3 end");
    run.Run();
    // The store keeps its values after the run has ended.
    EXPECT_EQ(run.Value("a"), 42);
}

} // namespace

// Another flowchart replaced the one the run ran: none of what the run left describes it.
TEST(RunController, ForgettingTheRunLeavesNothingOfIt) {
    // WriteWithoutStopping sends the write to the output log, so ForgetRun has output to clear as
    // well as variables, trace and counts.
    Harness run(CountingLoop, Options{.WriteWithoutStopping = true});
    run.Run();
    ASSERT_GT(run.controller.Store().VarCount(), 0);
    run.host.Instruction = "s=s+i"; // as an error leaves it
    const int resets = run.host.ListResets;
    run.controller.ForgetRun();
    EXPECT_EQ(run.controller.Store().VarCount(), 0);
    EXPECT_EQ(run.host.ListResets, resets + 1);
    EXPECT_EQ(run.host.Instruction, "");
    EXPECT_EQ(run.controller.Traced().RowCount(), 0u);
    EXPECT_TRUE(run.controller.Output().All().empty());
    EXPECT_TRUE(run.controller.BlockCounts().empty());
}
