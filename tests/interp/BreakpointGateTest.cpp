#include "interp/BreakpointGate.h"

#include "InterpTestSupport.h"
#include "interp/ReferenceText.h"

#include <gtest/gtest.h>

namespace {

// Block 2 has the breakpoint; the store is reached through the gate, as a run reaches it.
class Gate : public ::testing::Test {
protected:
    Gate() {
        store.DeclareScalar("i");
        store.DeclareArray("t", 2, 1, 1);
    }
    void Break(Breakpoint breakpoint) {
        set = {{2, std::move(breakpoint)}};
        gate.SetBreakpoints(&set);
        gate.ResetHits();
    }

    Options options;
    FakeHost host;
    Flowchart chart = ParseChart("1 start  -> 2\n2 process i=i+1 -> 3\n3 end");
    Breakpoints set;
    BreakpointGate gate{chart, host, host};
    VariableStore store{options, gate};
};

TEST_F(Gate, OnlyBlocksOfTheChartWithABreakpointHaveOne) {
    set = {{2, {}}, {7, {}}, {0, {}}};
    gate.SetBreakpoints(&set);
    EXPECT_FALSE(gate.Has(0));
    EXPECT_FALSE(gate.Has(1));
    EXPECT_TRUE(gate.Has(2));
    EXPECT_FALSE(gate.Has(7));
    set.erase(2);
    EXPECT_TRUE(gate.Has(2)); // a copy, until the window says the set changed
    gate.Edited();
    EXPECT_FALSE(gate.Has(2));
}

TEST_F(Gate, ACountedBreakpointStopsOnlyAtItsHit) {
    Break({"", 3});
    EXPECT_EQ(gate.StopsBefore(2, store), std::nullopt);
    EXPECT_EQ(gate.StopsBefore(2, store), std::nullopt);
    EXPECT_EQ(gate.StopsBefore(2, store), "Zatrzymano przed blokiem 2 (punkt przerwania).");
    EXPECT_EQ(gate.StopsBefore(2, store), std::nullopt);
    gate.ResetHits();
    EXPECT_EQ(gate.StopsBefore(2, store), std::nullopt);
}

// Only the reaches where the condition holds count as hits.
TEST_F(Gate, AConditionChoosesTheReachesThatCount) {
    Break({"i>=1", 2});
    EXPECT_EQ(gate.StopsBefore(2, store), std::nullopt);
    store.SetElementDirect(1, 1, 1, 1, 1);
    EXPECT_EQ(gate.StopsBefore(2, store), std::nullopt);
    EXPECT_EQ(gate.StopsBefore(2, store), "Zatrzymano przed blokiem 2 (punkt przerwania).");
}

// The store's own messages are kept as well as the condition's.
TEST_F(Gate, TheConditionsErrorsStayInTheGateAndStopTheRun) {
    const struct {
        const char* Condition;
        const char* Status;
    } cases[] = {
        {"zz>1", "Błąd w warunku punktu przerwania bloku 2: Błędne odwołanie do zmiennej. #2 zz"},
        {"t[0]=0", "Błąd w warunku punktu przerwania bloku 2: Odwołanie poza obszar tablicy. "
                   "Rozmiar: [2,1,1] Wywołanie: t[0,1,1] Maksymalny rozmiar dynamicznej tablicy: "
                   "32000"},
        {"i", "Błąd w warunku punktu przerwania bloku 2: Niedozwolony operator. Przykład: "
              "<>,=,==,!=,<=,>=,=>,=<,<,>"},
    };
    for (const auto& c : cases) {
        Break({c.Condition, 0});
        EXPECT_EQ(gate.StopsBefore(2, store), c.Status);
    }
    EXPECT_TRUE(host.Errors.empty());
}

TEST_F(Gate, ErrorsOutsideAConditionGoOnToTheRun) {
    Break({"zz>1", 0});
    ASSERT_TRUE(gate.StopsBefore(2, store));
    EXPECT_FALSE(ReadReference(store, gate, "zz"));
    EXPECT_EQ(host.Errors, (std::vector<std::string>{"Błędne odwołanie do zmiennej. #2\rzz"}));
}

// A read past an array grows it; the run must not see that, nor record it.
TEST_F(Gate, WhatTheConditionChangedInTheStoreIsTakenBack) {
    StoreJournal run;
    store.RecordChangesInto(&run);
    Break({"t[9]=0", 0});
    EXPECT_EQ(gate.StopsBefore(2, store), "Zatrzymano przed blokiem 2 (punkt przerwania).");
    EXPECT_EQ(store.Size(2).D1, 2);
    EXPECT_TRUE(run.Empty());
    EXPECT_EQ(store.ChangesJournal(), &run);
    EXPECT_EQ(host.ListRefreshes, 1);
}

} // namespace
