// Runs the built program in --tidy and --from-text mode: what it writes, and its exit codes.
#include "ToolRun.h"
#include "core/AlgFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Copies of the program and examples paths, so they can be joined with + into commands.
const std::string Program = TRELINDO_PROGRAM;
const std::string Examples = TRELINDO_EXAMPLES;

// No display: --from-text measures text without one.
Outcome Trelindo(const TempFolder& folder, const std::string& arguments,
                 const std::string& input = {}) {
    // Arguments are pasted in unquoted, so callers quote any path that may contain spaces.
    return RunInFolder(folder.Path,
                       "env -u DISPLAY -u WAYLAND_DISPLAY '" + Program + "' " + arguments, input);
}

TEST(HeadlessLayout, TidiedExampleRunsAsBeforeWithBlocksMovedOnly) {
    const TempFolder folder("tidy");
    ASSERT_EQ(Trelindo(folder, "--tidy '" + Examples + "/najwieksza.alg' tidy.alg").Code, 0);
    Flowchart before;
    Flowchart after;
    ASSERT_EQ(ReadAlgFile(Examples + "/najwieksza.alg", before), AlgFileStatus::Ok);
    ASSERT_EQ(ReadAlgFile(folder.Path / "tidy.alg", after), AlgFileStatus::Ok);
    ASSERT_EQ(after.Count(), before.Count());
    bool moved = false;
    // Copies each original block, takes its position from the tidied one and compares whole
    // blocks, so any change besides Left and Top fails. moved makes sure tidying shifted at least
    // one block.
    for (int32_t block = 1; block <= before.Count(); ++block) {
        TBlock kept = before[block];
        moved = moved || kept.Left != after[block].Left || kept.Top != after[block].Top;
        kept.Left = after[block].Left;
        kept.Top = after[block].Top;
        EXPECT_EQ(after[block], kept);
    }
    EXPECT_TRUE(moved);
    // Positions alone must not change what the flowchart computes.
    EXPECT_EQ(Trelindo(folder, "--run tidy.alg").Out, "max=25\n");
}

TEST(HeadlessLayout, TextBecomesAFlowchartThatRuns) {
    const TempFolder folder("from-text");
    // Sums 1 to n. With 10 read, s is 1+2+...+10 = 55.
    Store(folder.Path / "suma.txt",
          "read n\ns=0\ni=1\ndopóki i<=n:\n    s=s+i\n    i=i+1\nwrite s\n");
    const Outcome made = Trelindo(folder, "--from-text suma.txt suma.alg");
    ASSERT_EQ(made.Code, 0) << made.Err;
    EXPECT_EQ(Trelindo(folder, "--run suma.alg", "10\n").Out, "s=55\n");
}

TEST(HeadlessLayout, AnErrorInTheTextNamesItsLine) {
    const TempFolder folder("text-error");
    // The second line is indented with no block opened above it.
    Store(folder.Path / "zly.txt", "x=1\n    y=2\n");
    const Outcome made = Trelindo(folder, "--from-text zly.txt zly.alg");
    EXPECT_EQ(made.Code, 7);
    EXPECT_EQ(made.Err, "zly.txt:2: Niespodziewane wcięcie.\n");
    EXPECT_FALSE(fs::exists(folder.Path / "zly.alg"));
}

TEST(HeadlessLayout, BadCallsAndFilesExitWithTwo) {
    const TempFolder folder("bad-calls");
    Store(folder.Path / "tekst.txt", "x=1\n");
    fs::create_directory(folder.Path / "folder");
    // Each call is wrong in one way: a missing argument, an input that is not a flowchart or does
    // not exist, an extra argument, an option --tidy does not take, a missing output name, or a
    // folder given as text.
    const std::string calls[] = {
        "--tidy",
        "--tidy tekst.txt out.alg", // no flowchart
        "--tidy brak.alg out.alg",
        "--tidy '" + Examples + "/suma.alg' out.alg x",
        "--tidy '" + Examples + "/suma.alg' --vars",
        "--from-text tekst.txt",
        "--from-text brak.txt out.alg",
        "--from-text folder out.alg",
    };
    for (const std::string& call : calls) {
        SCOPED_TRACE(call);
        const Outcome outcome = Trelindo(folder, call);
        EXPECT_EQ(outcome.Code, 2);
        EXPECT_NE(outcome.Err, "");
        // Every call that names an output names out.alg, so its absence shows that nothing was
        // written.
        EXPECT_FALSE(fs::exists(folder.Path / "out.alg"));
    }
}

} // namespace
