/*
 * Checks how a reference written as text (a name with up to three bracketed index expressions) is
 * split and evaluated. ParseReferenceText is checked alone against a table of cases.
 * ReadReference, WriteReference and AssignReference are then checked against a VariableStore
 * holding a 3×2 array t and a scalar x. Indices left out count as 1, so a scalar is reached as
 * element [1,1,1]. Failures are checked both as outcomes and as the exact messages each function
 * passes to the host.
 */
#include "interp/ReferenceText.h"

#include "InterpTestSupport.h"
#include "interp/Expression.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceText, ParsesTheNameAndUpToThreeIndices) {
    using Outcome = ParsedReference::Outcome;
    // Each row gives the text, the expected outcome and, for Ok rows only, the three indices. The
    // indices are full expressions with precedence, parentheses and negative results: 2*3-1 gives
    // 5 and -4 stays -4.
    const struct {
        const char* Reference;
        Outcome Status;
        const char* Name;
        int32_t X, Y, Z;
    } cases[] = {
        {"suma", Outcome::Ok, "suma", 1, 1, 1},
        {"T[3]", Outcome::Ok, "T", 3, 1, 1},
        {"t[2,3]", Outcome::Ok, "t", 2, 3, 1},
        {"t[1,2,3]", Outcome::Ok, "t", 1, 2, 3},
        {"t[2*3-1,-4]", Outcome::Ok, "t", 5, -4, 1},
        {"t[(1+1)*2]", Outcome::Ok, "t", 4, 1, 1},
        {"t[4/0]", Outcome::DivisionByZero, "t", 1, 1, 1},
        {"t[1,4/0]", Outcome::DivisionByZero, "t", 1, 1, 1},
        {"t[1,2,3,4]", Outcome::BadIndex, "t", 1, 1, 1},
        {"t[1,]", Outcome::BadIndex, "t", 1, 1, 1},
        {"t[(1]", Outcome::BadIndex, "t", 1, 1, 1},
        {"t[]", Outcome::BadIndex, "t", 1, 1, 1},
        {"t[1", Outcome::BadIndex, "t", 1, 1, 1},
        {"t[", Outcome::BadIndex, "t", 1, 1, 1},
    };
    for (const auto& c : cases) {
        const ParsedReference parsed = ParseReferenceText(c.Reference);
        EXPECT_EQ(parsed.Status, c.Status) << c.Reference;
        // The name keeps its case here ("T" stays "T"); the fixture's write through "T[2]" shows
        // that matching a declared variable does not depend on case. Failing rows still expect the
        // name before the bracket.
        EXPECT_EQ(parsed.Name, c.Name) << c.Reference;
        // The 1s listed for failing rows are never compared.
        if (c.Status == Outcome::Ok) {
            EXPECT_EQ(parsed.X, c.X) << c.Reference;
            EXPECT_EQ(parsed.Y, c.Y) << c.Reference;
            EXPECT_EQ(parsed.Z, c.Z) << c.Reference;
        }
    }
}

// t[3,2] and x = -1.
class References : public ::testing::Test {
protected:
    // Variables are numbered from 1 in declaration order, so number 2 in SetElementDirect is x,
    // which starts each test at -1.
    References() {
        store.DeclareArray("t", 3, 2, 1);
        store.DeclareScalar("x");
        store.SetElementDirect(2, 1, 1, 1, -1);
    }
    // Hands back the messages the host collected and empties its list, so each check sees only
    // what the call just before it reported.
    std::vector<std::string> Reported() { return std::exchange(host.Errors, {}); }

    Options options;
    FakeHost host;
    VariableStore store{options, host};
};

TEST_F(References, ReachOneElement) {
    // Indices left out are 1, so T[2] is t[2,1,1], which the next two reads reach with two and
    // three indices.
    EXPECT_TRUE(WriteReference(store, host, "T[2]", 7));
    EXPECT_EQ(ReadReference(store, host, "t[2,1]"), 7);
    EXPECT_EQ(ReadReference(store, host, "t[2,1,1]"), 7);
    EXPECT_EQ(ReadReference(store, host, "x"), -1);
    // A scalar accepts index 1 as if it were a one-element array; Element(2,…) then reads x
    // directly by its number.
    EXPECT_TRUE(WriteReference(store, host, "x[1]", 4));
    EXPECT_EQ(store.Element(2, 1, 1, 1), 4);
    // x was set to 4 two lines above, so the index x-1 evaluates to 3 and the value lands in
    // t[3,2].
    EXPECT_TRUE(AssignReference(store, host, "t[x-1,2]", 9));
    EXPECT_EQ(ReadReference(store, host, "t[3,2]"), 9);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(References, FailuresAndTheirMessages) {
    // An unknown scalar and an unknown array get different messages; the scalar's message carries
    // its number and, after a carriage return, the name. Every malformed bracket, including a
    // fourth index, shares one message, and a division by zero inside an index is reported on a
    // read as #3.
    const std::pair<const char*, const char*> reads[] = {
        {"y", "Błędne odwołanie do zmiennej. #2\ry"},
        {"y[1]", "Błędne odwołanie do tablicy lub tablica nie została zdefiniowana."},
        {"t[(1]", "Błędne odwołanie do tablicy."},
        {"t[]", "Błędne odwołanie do tablicy."},
        {"t[1", "Błędne odwołanie do tablicy."},
        {"t[1,1,1,1]", "Błędne odwołanie do tablicy."},
        {"t[1/0]", "Błędne odwołanie do zmiennej. #3"},
    };
    for (const auto& [reference, message] : reads) {
        EXPECT_FALSE(ReadReference(store, host, reference)) << reference;
        EXPECT_EQ(Reported(), std::vector<std::string>{message}) << reference;
    }
    // The same division on a write is tagged #1, so the read and the write are told apart by their
    // messages.
    EXPECT_FALSE(WriteReference(store, host, "t[1/0]", 1));
    EXPECT_EQ(Reported(), std::vector<std::string>{"Błędne odwołanie do zmiennej. #1"});
    // Writing to an undeclared scalar returns false and reports nothing to the host.
    EXPECT_FALSE(WriteReference(store, host, "y", 1));
    EXPECT_TRUE(Reported().empty());
}

} // namespace
