/*
 * Exercises VariableStore directly: lookup by name without regard to case, declaration with the
 * initial value, per-variable change marks measured against a running ChangeCount, and range
 * checks in dynamic and fixed-array modes. It also covers scalars and arrays that grow when
 * accessed past their end, and the limit on the total number of elements. The fixture builds the
 * store over its own Options and FakeHost. Tests change options after construction and expect the
 * store to follow, and the store's error lines pile up in the host until Errors() drains them.
 */
#include "interp/VariableStore.h"

#include "InterpTestSupport.h"
#include "interp/ReferenceText.h"
#include "interp/VariableText.h"

#include <gtest/gtest.h>

namespace {

class Store : public ::testing::Test {
protected:
    // Declares a scalar and sets it directly, bypassing the change marks. The new variable is the
    // last one, so its 1-based index is VarCount.
    int32_t DeclareScalar(const char* name, int32_t value) {
        store.DeclareScalar(name);
        store.SetElementDirect(store.VarCount(), 1, 1, 1, value);
        return store.VarCount();
    }
    // Empties the host's list, so a later call sees only errors reported after this one.
    std::vector<std::string> Errors() { return std::exchange(host.Errors, {}); }

    // Declared before store, so both are constructed before the store is built over them.
    Options options;
    FakeHost host;
    VariableStore store{options, host};
};

// An empty name or a mere prefix such as "sum" finds nothing (0), and names are kept in lower
// case.
TEST_F(Store, NamesAreFoundWithoutRegardToCase) {
    DeclareScalar("suma", 1);
    EXPECT_EQ(store.FindVariable("SUMA"), 1);
    EXPECT_EQ(store.FindVariable("Dim"), 1);
    EXPECT_EQ(store.FindVariable(""), 0);
    EXPECT_EQ(store.FindVariable("sum"), 0);
    store.DeclareScalar("Licznik");
    EXPECT_EQ(store.VarName(2), "licznik");
}

// Setting the initial value after the store is built still applies to later declarations. Element
// takes the variable index followed by the x, y and z indices.
TEST_F(Store, DeclarationsTakeTheInitialValue) {
    options.InitialValue = -5;
    store.DeclareScalar("a");
    ASSERT_TRUE(store.DeclareArray("t", 2, 3, 1));
    EXPECT_EQ(store.Element(1, 1, 1, 1), -5);
    EXPECT_EQ(store.Element(2, 2, 3, 1), -5);
    EXPECT_EQ(VariableRowText(store, 2), "Tablica 2,3,1");
}

// What the analysis window shows again at its next frame: the variables a run wrote or grew since
// it last looked; neither the window's own edits nor what is taken back.
TEST_F(Store, ChangeMarksNameWhatARunChanged) {
    const int32_t s = DeclareScalar("s", 0);
    store.DeclareArray("l", 3, 1, 1);
    store.DeclareArray("m", 2, 2, 1);
    store.DeclareArray("u", 2, 1, 1);
    StoreJournal journal;
    // The journal is attached before any write, so TakeBack can later undo everything the run did.
    store.RecordChangesInto(&journal);
    const uint64_t seen = store.ChangeCount();
    store.WriteFirst(s, 1);
    // Reading index 5 of the 3-element l grows it, because arrays are dynamic by default.
    ASSERT_TRUE(store.ReadResolved(2, 5, 1, 1));     // l grows
    ASSERT_TRUE(store.WriteResolved(3, 2, 2, 1, 7)); // m
    ASSERT_TRUE(store.WriteResolved(3, 1, 3, 1, 8)); // m grows, then takes the value
    // A direct set moves no mark, so u reports neither a write nor growth.
    store.SetElementDirect(4, 1, 1, 1, 9);           // u, typed by the user
    const struct {
        int32_t Index;
        bool Written;
        bool Grown;
        bool GrownLast;
    } cases[] = {{s, true, false, false},
                 {2, false, true, true},
                 {3, true, true, false},
                 {4, false, false, false}};
    for (const auto& c : cases) {
        const VariableStore::ChangeMarks marks = store.Marks(c.Index);
        EXPECT_EQ(marks.Written > seen, c.Written) << store.VarName(c.Index);
        EXPECT_EQ(marks.Grown > seen, c.Grown) << store.VarName(c.Index);
        // For m, the write came after the growth, so Grown is not above Written. For l, growth is
        // the only change, so it is.
        EXPECT_EQ(marks.Grown > marks.Written, c.GrownLast) << store.VarName(c.Index);
    }
    const uint64_t afterRun = store.ChangeCount();
    // Undoing restores l to 3 elements but leaves ChangeCount where the run put it.
    store.TakeBack(journal, journal.Size());
    EXPECT_EQ(store.ChangeCount(), afterRun);
    EXPECT_EQ(store.Size(2).D1, 3);
}

// Index 0 fails whether or not arrays may grow. The reference is padded to three indices, and only
// the dynamic mode adds the line with the maximum dynamic size.
TEST_F(Store, IndexZeroIsOutOfRangeInBothModes) {
    store.DeclareArray("t", 3, 1, 1);
    EXPECT_FALSE(ReadReference(store, host, "t[0]"));
    options.DynamicArrays = false;
    EXPECT_FALSE(ReadReference(store, host, "t[0]"));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Odwołanie poza obszar tablicy.\rRozmiar: [3,1,1]\rWywołanie: "
                            "t[0,1,1]\rMaksymalny rozmiar dynamicznej tablicy: 32000",
                            "Odwołanie poza obszar tablicy.\rRozmiar: [3,1,1]\rWywołanie: "
                            "t[0,1,1]"}));
}

// Reading x[3] turns the scalar into a 3-element array. It keeps 5 as element 1, fills the rest
// with 0 and returns 0, and only the Grown mark moves.
TEST_F(Store, ReadingPastTheEndGrowsAScalarIntoAnArray) {
    const int32_t x = DeclareScalar("x", 5);
    const uint64_t seen = store.ChangeCount();
    EXPECT_EQ(ReadReference(store, host, "x[3]"), 0);
    EXPECT_GT(store.Marks(x).Grown, seen);
    EXPECT_LE(store.Marks(x).Written, seen);
    EXPECT_EQ(VariableRowText(store, x), "(5,0,0)");
    EXPECT_TRUE(WriteReference(store, host, "x[2]", 9));
    EXPECT_EQ(VariableRowText(store, x), "(5,9,0)");
}

// Writing m[1,3,2] into a 2x2x1 array raises D2 to 3 and D3 to 2 while D1 stays 2. Earlier values
// keep their indices, and untouched new elements such as [2,3,1] read 0.
TEST_F(Store, GrowthKeepsEveryElementInPlace) {
    store.DeclareArray("m", 2, 2, 1);
    const int32_t m = store.FindVariable("m");
    store.SetElementDirect(m, 1, 2, 1, 12);
    store.SetElementDirect(m, 2, 1, 1, 21);
    EXPECT_TRUE(WriteReference(store, host, "m[1,3,2]", 132));
    EXPECT_EQ(store.Size(m).D1, 2);
    EXPECT_EQ(store.Size(m).D2, 3);
    EXPECT_EQ(store.Size(m).D3, 2);
    EXPECT_EQ(store.Element(m, 1, 2, 1), 12);
    EXPECT_EQ(store.Element(m, 2, 1, 1), 21);
    EXPECT_EQ(store.Element(m, 1, 3, 2), 132);
    EXPECT_EQ(store.Element(m, 2, 3, 1), 0);
}

// 32001 is above the 32000 maximum, so even the dynamic mode refuses it. With DynamicArrays off,
// even x[2] on a scalar is refused, and that message omits the maximum line.
TEST_F(Store, AboveTheMaximumSizeIsOutOfRange) {
    DeclareScalar("x", 0);
    EXPECT_FALSE(ReadReference(store, host, "x[32001]"));
    options.DynamicArrays = false;
    EXPECT_FALSE(WriteReference(store, host, "x[2]", 1));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Odwołanie poza obszar tablicy.\rRozmiar: [1,1,1]\rWywołanie: "
                            "x[32001,1,1]\rMaksymalny rozmiar dynamicznej tablicy: 32000",
                            "Odwołanie poza obszar tablicy.\rRozmiar: [1,1,1]\rWywołanie: "
                            "x[2,1,1]"}));
}

// Grown one index at a time along each index in turn, the storage is laid out anew now and
// then: every value stays where the rules put it and every new element reads 0.
TEST_F(Store, GrowingStepByStepInEveryDirectionKeepsTheValues) {
    store.DeclareArray("t", 1, 1, 1);
    const int32_t t = store.FindVariable("t");
    const auto value = [](int32_t x, int32_t y, int32_t z) { return x * 10000 + y * 100 + z; };
    // Round n writes the z=n layer for x and y from 1 to n, so each round grows all three sizes by
    // one.
    for (int32_t n = 1; n <= 9; ++n) {
        for (int32_t x = 1; x <= n; ++x) {
            for (int32_t y = 1; y <= n; ++y) {
                ASSERT_TRUE(WriteReference(store, host,
                                           "t[" + std::to_string(x) + "," + std::to_string(y) +
                                               "," + std::to_string(n) + "]",
                                           value(x, y, n)));
            }
        }
    }
    EXPECT_EQ(store.Size(t).D1, 9);
    EXPECT_EQ(store.Size(t).D2, 9);
    EXPECT_EQ(store.Size(t).D3, 9);
    for (int32_t z = 1; z <= 9; ++z) {
        for (int32_t x = 1; x <= 9; ++x) {
            for (int32_t y = 1; y <= 9; ++y) {
                // An element with x or y above z was never written, e.g. [5,2,3], and must still
                // read 0.
                const bool written = x <= z && y <= z;
                ASSERT_EQ(store.Element(t, x, y, z), written ? value(x, y, z) : 0)
                    << x << "," << y << "," << z;
            }
        }
    }
    EXPECT_EQ(VariableRowText(store, t), "Tablica 9,9,9");
}

// 4096*4096*1 fills the limit, after which even one more element fails. After Clear, 4096*4095 +
// 4096 again reaches the limit exactly. Reading or writing rest[4097] would need one more element,
// so both fail with different messages and rest keeps its 4096 elements.
TEST_F(Store, TheTotalNumberOfElementsIsLimited) {
    // Each size is allowed; the product is what the limit catches.
    EXPECT_FALSE(store.DeclareArray("huge", 32000, 32000, 32000));
    ASSERT_TRUE(store.DeclareArray("big", 4096, 4096, 1)); // exactly the limit
    EXPECT_FALSE(store.DeclareArray("more", 1, 1, 1));
    store.Clear();
    ASSERT_TRUE(store.DeclareArray("big", 4096, 4095, 1));
    EXPECT_TRUE(store.DeclareArray("rest", 4096, 1, 1));
    EXPECT_FALSE(ReadReference(store, host, "rest[4097]"));
    EXPECT_FALSE(WriteReference(store, host, "rest[4097]", 1));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Błędne odwołanie do zmiennej. #3",
                                                  "Błędne odwołanie do zmiennej. #1"}));
    EXPECT_EQ(store.Size(2).D1, 4096);
}

// A size of 0 or a negative size declares nothing, so the count stays 0.
TEST_F(Store, SizesBelowOneAreRefused) {
    EXPECT_FALSE(store.DeclareArray("t", 0, 1, 1));
    EXPECT_FALSE(store.DeclareArray("t", 5, -1, 1));
    EXPECT_EQ(store.VarCount(), 0);
}

} // namespace
