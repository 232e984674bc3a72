// Tidying changes where blocks are, never what the flowchart does: the examples and generated,
// often unstructured flowcharts drawn in a tangle run the same before and after, and come out
// with no block over another.
#include "BlockOverlap.h"
#include "CaseCharts.h"
#include "CommandLineRun.h"
#include "FakeTextMetrics.h"
#include "ToolRun.h"
#include "core/AlgFile.h"
#include "layout/TidyLayout.h"
#include "render/BlockLayout.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace fs = std::filesystem;

class TidyKeepsRuns : public ::testing::Test {
protected:
    // Tidies a copy, with places computed from the original chart for every block. It then checks
    // that only Left and Top changed, that no two blocks overlap, and that the full run with
    // everything shown is identical.
    void ExpectTidiedRunsTheSame(const Flowchart& chart, const std::string& input) const {
        Flowchart tidy = chart;
        MoveToPlaces(tidy, TidyPlaces(chart, AllBlocks(chart)));
        ASSERT_EQ(tidy.Count(), chart.Count());
        for (int32_t block = 1; block <= chart.Count(); ++block) {
            // The original is copied and its place overwritten with the tidied one, so a single
            // comparison catches any other field that moved.
            TBlock before = chart[block];
            before.Left = tidy[block].Left;
            before.Top = tidy[block].Top;
            EXPECT_EQ(tidy[block], before) << "block " << block << " changed besides its place";
        }
        for (int32_t one = 1; one <= tidy.Count(); ++one) {
            for (int32_t other = one + 1; other <= tidy.Count(); ++other) {
                EXPECT_FALSE(Overlap(tidy[one], tidy[other]))
                    << "block " << one << " over block " << other;
            }
        }
        const RunResult before = RunThroughCommandLine(chart, Folder.Path, input, true);
        // A run with an empty trace would make the final comparison trivial.
        EXPECT_NE(before.Trace, "");
        EXPECT_EQ(RunThroughCommandLine(tidy, Folder.Path, input, true), before);
    }

    // gtest builds a fresh fixture for each test, so each test gets its own folder.
    const TempFolder Folder{"tidy-keeps-runs"};
};

TEST_F(TidyKeepsRuns, Examples) {
    for (const ExampleRun& example : ExampleRuns) {
        SCOPED_TRACE(example.Name);
        Flowchart chart;
        ASSERT_EQ(
            ReadAlgFile(fs::path(TRELINDO_EXAMPLES) / (std::string(example.Name) + ".alg"), chart),
            AlgFileStatus::Ok);
        ExpectTidiedRunsTheSame(chart, example.Input);
    }
}

TEST_F(TidyKeepsRuns, GeneratedTangles) {
    const FakeTextMetrics metrics;
    const TextSizer sizer(metrics);
    // The seed fixes both the generated chart and the scattered positions, so a failing seed
    // reproduces.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Flowchart chart = RandomFlowchart(seed);
        std::mt19937 random(seed);
        for (int32_t block = 1; block <= chart.Count(); ++block) {
            // Each block is sized to its text, then dropped at a random spot in 0..599 on both
            // axes. This can leave blocks over one another for the tidy to sort out.
            FitBlock(chart[block], block, sizer, BlockAnchor{});
            chart[block].Left = static_cast<int32_t>(random() % 600);
            chart[block].Top = static_cast<int32_t>(random() % 600);
        }
        ExpectTidiedRunsTheSame(chart, "4\n7\n");
        // Stops at the first failing seed rather than reporting up to 200 of them.
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
