// Which lines the compiled engine runs itself and which it leaves to the text engine: the
// differential test shows both give the same, this shows the fast path is really taken.
#include "interp/LineCompiler.h"

#include "InterpTestSupport.h"
#include "core/Block.h"
#include "interp/VariableStore.h"

#include <gtest/gtest.h>

namespace {

struct CompileCase {
    int32_t Kind;
    const char* Line;
    bool Compiled;
};

void PrintTo(const CompileCase& c, std::ostream* os) {
    *os << c.Line;
}

class LineCompiler : public ::testing::TestWithParam<CompileCase> {
protected:
    LineCompiler() {
        for (const char* name : {"s", "i", "j", "n", "x", "ab"}) {
            store.DeclareScalar(name);
        }
        store.DeclareArray("t", 10, 1, 1);
        store.DeclareArray("m", 3, 3, 3);
    }

    Options options;
    FakeHost host;
    VariableStore store{options, host};
};

TEST_P(LineCompiler, TakesTheLinesItCanRunExactly) {
    const CompileCase& c = GetParam();
    EXPECT_EQ(CompileLine(ParseLine(c.Kind, c.Line), store).has_value(), c.Compiled);
}

const CompileCase CompileCases[] = {
    {bkProcess, "s = s + i", true},
    {bkProcess, "x := t[j] * -(ab - 3) / 2", true},
    {bkProcess, "t[t[j+1]] == --x", true},
    {bkProcess, "m[i, j, 2] = m[1,1,1]", true},
    {bkDecision, "t[j] > t[j+1]", true},
    {bkDecision, "j<=n-i", true},
    {bkProcess, "' a comment", true},
    {bkProcess, "dim q[3]", true},
    {bkProcess, "abc", true}, // no "=": reported as it is
    {bkDecision, "a<b<c", true},
    {bkProcess, "x = 2147483647", true},
    {bkProcess, "x = 2147483648", false}, // beyond 32 bits: the text decides
    {bkProcess, "x = y", false},          // undeclared
    {bkProcess, "x = ab1", false},
    {bkProcess, "x = 2(3)", false},
    {bkProcess, "x = (1+2", false},
    {bkProcess, "x = s=3", false},
    {bkProcess, "x = t[1,2,3,4]", false},
    {bkProcess, "x = t[]", false},
    {bkProcess, "x = t[(1,2)]", false},
    {bkProcess, "x = 1.5", false},
    {bkProcess, "t[1]x = 1", false},
    {bkProcess, "set t = (1,2)", false},
    {bkInputOutput, "read x", false},
    {bkInputOutput, "write x", false},
};

INSTANTIATE_TEST_SUITE_P(Lines, LineCompiler, ::testing::ValuesIn(CompileCases));

} // namespace
