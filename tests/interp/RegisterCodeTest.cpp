// Which compiled lines the register engine computes itself, and in which form: the differential
// test shows the engines give the same, this shows the direct path is really taken.
#include "interp/RegisterCode.h"

#include "InterpTestSupport.h"
#include "core/Block.h"
#include "interp/VariableStore.h"

#include <gtest/gtest.h>

namespace {

using Kind = RegisterLine::Kind;

struct TranslateCase {
    int32_t BlockKind;
    const char* Line;
    Kind Expected;
};

void PrintTo(const TranslateCase& c, std::ostream* os) {
    *os << c.Line;
}

class Translate : public ::testing::TestWithParam<TranslateCase> {
protected:
    Translate() {
        for (const char* name : {"s", "i", "j", "n", "x"}) {
            store.DeclareScalar(name);
        }
        store.DeclareArray("t", 10, 1, 1);
        store.DeclareArray("m", 3, 3, 1);
    }

    RegisterLine Line(int32_t blockKind, const char* text) {
        const auto compiled = CompileLine(ParseLine(blockKind, text), store);
        EXPECT_TRUE(compiled.has_value()) << text;
        return compiled ? TranslateLine(*compiled) : RegisterLine{};
    }

    Options options;
    FakeHost host;
    VariableStore store{options, host};
};

TEST_P(Translate, GivesTheLineItsShape) {
    const TranslateCase& c = GetParam();
    EXPECT_EQ(Line(c.BlockKind, c.Line).What, c.Expected);
}

const TranslateCase TranslateCases[] = {
    {bkProcess, "i=i+1", Kind::AddToName},
    {bkProcess, "i=1+i", Kind::AddToName},
    {bkProcess, "i=i-1", Kind::AddToName},
    {bkProcess, "i=j+1", Kind::Assign},
    {bkProcess, "s=s+i", Kind::Assign},
    {bkProcess, "x=t[j]", Kind::Assign},
    {bkProcess, "t[j]=t[j+1]", Kind::Assign},
    {bkProcess, "t[j+1]=x", Kind::Assign},
    {bkProcess, "t[3]=x*2", Kind::Assign},
    {bkProcess, "x=t[j-1]/t[1+j]", Kind::Assign},
    {bkDecision, "i<=n", Kind::CompareNames},
    {bkDecision, "i<1000", Kind::CompareNames},
    {bkDecision, "t[j]>t[j+1]", Kind::CompareElements},
    {bkDecision, "j<=n-i", Kind::Decide},
    {bkDecision, "t[j]>x", Kind::Decide},
    // Everything else keeps its compiled code.
    {bkProcess, "x=-i", Kind::Compiled},
    {bkProcess, "x=i+j+1", Kind::Compiled},
    {bkProcess, "x=t[t[1]]", Kind::Compiled},
    {bkProcess, "x=t[2*j]", Kind::Compiled},
    {bkProcess, "x=m[1,2]", Kind::Compiled},
    {bkProcess, "m[i,j]=1", Kind::Compiled},
    {bkProcess, "t[t[1]]=1", Kind::Compiled},
    {bkDecision, "i+1<n*2+1", Kind::Compiled},
    {bkProcess, "' a comment", Kind::Compiled},
};

INSTANTIATE_TEST_SUITE_P(Lines, Translate, ::testing::ValuesIn(TranslateCases));

// The number a name steps by, with the sign of a subtraction taken in.
TEST_F(Translate, StepsANameByTheNumberWritten) {
    EXPECT_EQ(Line(bkProcess, "i=i-7").Value.Left.Value, -7);
    EXPECT_EQ(Line(bkProcess, "i=7+i").Value.Left.Value, 7);
}

// The index of an element: the name it adds to and the number added, a subtraction negated.
TEST_F(Translate, ReadsAnElementsIndexAsANamePlusANumber) {
    const RegisterLine line = Line(bkDecision, "t[j-1]>t[2]");
    EXPECT_EQ(line.Value.Left.Index, store.FindVariable("j"));
    EXPECT_EQ(line.Value.Left.Value, -1);
    EXPECT_EQ(line.Right.Left.Index, 0);
    EXPECT_EQ(line.Right.Left.Value, 2);
}

} // namespace
