// A flowchart typed as indented text: the blocks it becomes, the errors it is refused with, and
// the examples written as text, which run as the examples do.
#include "BlockOverlap.h"
#include "CommandLineRun.h"
#include "FakeTextMetrics.h"
#include "ToolRun.h"
#include "core/AlgFile.h"
#include "core/Windows1250.h"
#include "layout/TextFlowchart.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Parses the text with a sizer over fake metrics. Both are built on the first call and then reused
// by every later call and test.
TextImport Imported(std::string_view text) {
    static const FakeTextMetrics metrics;
    static const TextSizer sizer(metrics);
    return FlowchartFromText(text, sizer);
}

// Checks each unordered pair of blocks once, with blocks numbered from 1 to Count(). For 6 blocks
// that is 15 pairs, and a failure names both numbers.
void ExpectNoBlockOverAnother(const Flowchart& chart) {
    for (int32_t one = 1; one <= chart.Count(); ++one) {
        for (int32_t other = one + 1; other <= chart.Count(); ++other) {
            EXPECT_FALSE(Overlap(chart[one], chart[other])) << one << " over " << other;
        }
    }
}

// Block text is stored as Windows-1250 bytes, so it is converted before being compared with the
// tests' UTF-8 literals.
std::string Utf8Text(const TBlock& block) {
    return Windows1250::ToUtf8(block.TextBytes());
}

// Lines of the same kind that follow one another share one block, joined by '\r'. The blank line
// still keeps s=n+m and t=s*2 in separate process blocks.
TEST(TextImport, InstructionsInARowShareABlockOfTheirKind) {
    const TextImport made = Imported("read n\nread m\ns=n+m\n\nt=s*2\nwrite s\nwrite t\n");
    ASSERT_FALSE(made.Error);
    const Flowchart& chart = made.Chart;
    const struct {
        int32_t Kind;
        const char* Text;
    } expected[] = {{bkStart, ""},        {bkInputOutput, "read n\rread m"},   {bkProcess, "s=n+m"},
                    {bkProcess, "t=s*2"}, {bkInputOutput, "write s\rwrite t"}, {bkEnd, ""}};
    ASSERT_EQ(chart.Count(), 6);
    for (int32_t block = 1; block <= 6; ++block) {
        SCOPED_TRACE(block);
        EXPECT_EQ(chart[block].Kind, expected[block - 1].Kind);
        EXPECT_EQ(Utf8Text(chart[block]), expected[block - 1].Text);
        // Blocks are numbered in text order and chained. Each Next is the following number, and
        // the end block's Next is 0.
        EXPECT_EQ(chart[block].Next, block < 6 ? block + 1 : 0);
    }
}

// Each line is 122 characters. Two of them with the '\r' between fill block 2, and the third opens
// block 3.
TEST(TextImport, ABlockFullToItsLastCharacterLeavesTheNextLineToANewOne) {
    const std::string line = "x=" + std::string(120, '1');
    const TextImport made = Imported(line + "\n" + line + "\n" + line + "\n");
    ASSERT_FALSE(made.Error);
    EXPECT_EQ(made.Chart.Count(), 4); // Start, two lines, one line, Koniec
    EXPECT_EQ(made.Chart[2].TextBytes(), line + "\r" + line);
}

// The condition loses its keyword and colon. The part under the "jeżeli" line is reached through
// YesExit, and the part under "w przeciwnym razie:" through NoExit.
TEST(TextImport, ADecisionGoesOnAlongTakToItsFirstPartAndItsPartsMeetInANode) {
    const TextImport made = Imported("jeżeli a<b:\n    x=1\nw przeciwnym razie:\n    x=2\n");
    ASSERT_FALSE(made.Error);
    const Flowchart& chart = made.Chart;
    const TBlock& decision = chart[2];
    ASSERT_EQ(decision.Kind, bkDecision);
    EXPECT_EQ(Utf8Text(decision), "a<b");
    EXPECT_EQ(Utf8Text(chart[decision.YesExit()]), "x=1");
    EXPECT_EQ(Utf8Text(chart[decision.NoExit()]), "x=2");
    // The join is found from the first part; the second part must lead to it too, and it must lead
    // on to the end block.
    const int32_t join = chart[decision.YesExit()].Next;
    EXPECT_EQ(chart[join].Kind, bkNode);
    EXPECT_EQ(chart[decision.NoExit()].Next, join);
    EXPECT_EQ(chart[chart[join].Next].Kind, bkEnd);
}

TEST(TextImport, ErrorsNameTheirLine) {
    const struct {
        std::string Text;
        int32_t Line;
        const char* Message;
    } cases[] = {
        {"jeżeli a<b\n    x=1\n", 1, "Brak dwukropka na końcu wiersza."},
        {"x=1\n    y=2\n", 2, "Niespodziewane wcięcie."},
        {"\n  x=1\n", 2, "Niespodziewane wcięcie."},
        {"dopóki i<3:\nx=1\n", 1, "Po dwukropku oczekiwano wciętych wierszy."},
        {"powtarzaj:\n", 1, "Po dwukropku oczekiwano wciętych wierszy."},
        {"x=1\nw przeciwnym razie:\n    y=2\n", 2, "„w przeciwnym razie:” bez „jeżeli” przed nim."},
        {"powtarzaj:\n    x=x+1\ny=2\n", 1,
         "Pętla „powtarzaj:” nie kończy się wierszem „dopóki WARUNEK”."},
        {"powtarzaj:\n    x=x+1\ndopóki x<3:\n", 3,
         "Po warunku pętli „powtarzaj” nie ma dwukropka."},
        {"jeżeli a<b:\n        x=1\n    y=2\n", 3,
         "Wcięcie nie pasuje do żadnego wcześniejszego wiersza."},
        {"dopóki :\n    x=1\n", 1, "Brak warunku."},
        {"x=1\nwrite \"☃\"\n", 2,
         "Znaku w tym wierszu nie można zapisać w bloku (kodowanie Windows-1250)."},
        {"x=1\n\n\nx=" + std::string(260, '1') + "\n", 4,
         "Wiersz jest dłuższy niż 255 znaków, które mieści blok."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TextImport made = Imported(c.Text);
        ASSERT_TRUE(made.Error);
        EXPECT_EQ(made.Error->Line, c.Line);
        EXPECT_EQ(made.Error->Message, c.Message);
        // A refused text yields no blocks at all, not a partial chart.
        EXPECT_EQ(made.Chart.Count(), 0);
    }
}

// These texts pass the shape checks but hold a condition or line the run cannot take. Only the
// line, and that some message exists, are checked, not its words.
TEST(TextImport, LinesTheRunCouldNotRunAreRefusedWithTheRunsOwnWords) {
    for (const auto& [text, line] : {std::pair{"jeżeli a:\n    x=1\n", 1}, {"x=1\ny\n", 2}}) {
        SCOPED_TRACE(text);
        const TextImport made = Imported(text);
        ASSERT_TRUE(made.Error);
        EXPECT_EQ(made.Error->Line, line);
        EXPECT_FALSE(made.Error->Message.empty());
    }
}

TEST(TextImport, ExamplesWrittenAsTextRunAsTheExamplesDo) {
    const TempFolder folder("examples-as-text");
    for (const ExampleRun& example : ExampleRuns) {
        const std::string name = example.Name;
        SCOPED_TRACE(name);
        const std::string text =
            Contents(std::filesystem::path(TRELINDO_TEST_DATA) / "text" / (name + ".txt"));
        // An empty text would leave nothing to compare, so the test stops here.
        ASSERT_NE(text, "");
        const TextImport made = Imported(text);
        // The streamed message is built only when the assertion fails, that is when Error is set,
        // so Error holds a value wherever it is read here.
        ASSERT_FALSE(made.Error) << made.Error->Line << ": " << made.Error->Message;
        Flowchart drawn;
        ASSERT_EQ(ReadAlgFile(std::filesystem::path(TRELINDO_EXAMPLES) / (name + ".alg"), drawn),
                  AlgFileStatus::Ok);
        const RunResult expected = RunThroughCommandLine(drawn, folder.Path, example.Input, false);
        // If the drawn example wrote nothing, both runs could match trivially; this keeps the
        // comparison meaningful.
        EXPECT_NE(expected.Out, "");
        EXPECT_EQ(RunThroughCommandLine(made.Chart, folder.Path, example.Input, false), expected);
        ExpectNoBlockOverAnother(made.Chart);
    }
}

TEST(TextImport, NestedPartsRunInTheirOrderWithNoBlockOverAnother) {
    const TextImport made = Imported(R"(read n
s=0
dopóki n>0:
    jeżeli n>10:
        write n
    w przeciwnym razie:
        powtarzaj:
            s=s+n
            jeżeli s>50:
                write s
        dopóki s<20
    n=n-1
powtarzaj:
    s=s-7
dopóki s>100
write s
)");
    ASSERT_FALSE(made.Error) << made.Error->Line << ": " << made.Error->Message;
    ExpectNoBlockOverAnother(made.Chart);
    const TempFolder folder("nested-text");
    // Traced with input 12: the values 12 and 11 are written. From 10 down, the inner loop adds n
    // to s (10, 20, then 29, 37, 44, 50) and writes s once it passes 50 (55, 59, 62, 64, 65).
    // After the outer loop, s=65-7=58 ends the last loop and is written.
    EXPECT_EQ(RunThroughCommandLine(made.Chart, folder.Path, "12\n", false).Out,
              "n=12\nn=11\ns=55\ns=59\ns=62\ns=64\ns=65\ns=58\n");
}

} // namespace
