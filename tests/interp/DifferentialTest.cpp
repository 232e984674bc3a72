// The compiled engines against the text engine: whatever a program prints, reports, leaves in its
// variables, counts, traces and exits with must be the same under each.
#include "DifferentialRun.h"
#include "InterpTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Differential : public ::testing::Test {
protected:
    Differential()
        : file(fs::temp_directory_path() /
               ("trelindo-differential-" + std::to_string(::getpid()) + ".alg")) {}
    ~Differential() override { fs::remove(file); }

    fs::path file;
};

// Values at the edges of the 32-bit range put into expressions, where ordinary arithmetic and
// the rewriting of the text part ways, and references whose order of reading shows in messages.
struct HazardCase {
    const char* Name;
    const char* Lines; // of one processing block, "|" between lines
    std::vector<std::string> Arguments;
};

void PrintTo(const HazardCase& c, std::ostream* os) {
    *os << c.Name;
}

class Hazards : public Differential, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(Hazards, RunAlikeOnEveryEngine) {
    const HazardCase& c = GetParam();
    GeneratedProgram program;
    program.Chart = ParseChart(std::string("1 start  -> 2\n2 process ") + c.Lines +
                               " -> 3\n3 io write a|write b|write t -> 4\n4 end");
    program.Arguments = c.Arguments;
    for (const char* engine : {"--engine=compiled", "--engine=register"}) {
        EXPECT_EQ(CompareEngines(program, file, engine), "");
    }
}

const HazardCase HazardCases[] = {
    {"SmallestValueHalved", "a=0-2147483647-1|b=a/2|b=5-a/2", {}},
    {"SmallestValueNegated", "a=0-2147483647-1|b=-a/2|b=--a*1-a", {}},
    {"OverflowBeforeDivision", "a=65536*65536/3|b=2147483647+1-1/2|b=7-a*a/5", {}},
    {"NegativeSubstitutedAfterBracket", "a=-5|b=(3)a|b=2*-a", {}},
    {"LiteralsOutOfRange", "a=2147483648|b=-2147483648/2|b=99999999999", {}},
    {"DivisionByZeroInIndex", "dim t[3]|t[1/0]=1|a=t[1/0]", {}},
    {"DivisionByZeroAfterOverflow", "a=1/(65536*65536)|b=5", {}},
    {"ReadOrderAcrossRounds", "dim t[3]|a=t[b+40000]+t[7]", {}},
    {"ReadOrderWithoutGrowth", "dim t[3]|a=t[9]+t[t[8]]", {"--no-dynamic-arrays"}},
    {"GrowthBeforeAnOutOfRangeRead", "dim t[3]|a=t[5]+t[t[1]-1]", {}},
    {"NamesThatBeginOtherNames", "a=1|ab=2|a1=3|b=a+ab*a1-A1", {}},
    {"IndexOfAnIndexOfAnIndex", "dim t[4]|t[1]=2|t[2]=3|t[t[t[1]]]=t[t[1]]*7|b=t[3]", {}},
    {"ScalarIndexedGrowsIntoArray", "a=5|b=a[3]|a[2]=9", {}},
    {"InitialValueAtTheEdge", "b=a-1|b=a*2/2", {"--initial-value", "-2147483648"}},
    {"FourIndices", "dim t[3]|a=t[1,1,1,1]", {}},
    {"TargetOutOfRange", "dim t[3]|t[0]=1", {"--no-dynamic-arrays"}},
    {"StepsPastTheLargestValue", "a=2147483646|a=a+1|a=a+1|b=1+a|a=a-1", {}},
    {"SmallestValueInASum", "a=0-2147483647-1|b=a+1|a=a-1|b=b-a", {}},
    {"ElementStepsPastTheLargestValue",
     "dim t[3]|t[3]=2147483647|a=3|t[a]=t[a]+1|b=t[a-1]-t[a]",
     {}},
    {"ElementsJustPastTheEnd", "dim t[3]|a=3|t[a+1]=t[a]|b=t[a+2]", {"--no-dynamic-arrays"}},
    {"ElementsGrowingPastTheEnd", "dim t[3]|a=3|t[a+1]=t[a]|b=t[a+2]*2|t[5-a]=b", {}},
    {"IndexAtTheSmallestValue", "dim t[3]|a=0-2147483647-1|b=t[a+1]|t[a]=1", {}},
};

INSTANTIATE_TEST_SUITE_P(Engines, Hazards, ::testing::ValuesIn(HazardCases));

// A bounded share of what scripts/differential.sh runs for as long as one wants.
class Generated : public Differential, public ::testing::WithParamInterface<const char*> {};

TEST_P(Generated, ProgramsRunAlike) {
    constexpr uint64_t Programs = 5000;
    for (uint64_t seed = 1; seed <= Programs; ++seed) {
        const GeneratedProgram program = GenerateProgram(seed);
        ASSERT_EQ(CompareEngines(program, file, GetParam()), "") << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Generated,
                         ::testing::Values("--engine=compiled", "--engine=register"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(9);
                         });

} // namespace
