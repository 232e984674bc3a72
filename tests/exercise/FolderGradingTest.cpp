/*
 * Tests FlowchartsIn, which lists the flowchart files of a folder, and GradeFiles, which grades a
 * list of files against an exercise with a given number of threads and gives one GradeRow per
 * file. The fixture's exercise has three tests, n = 1, 2, 3, each worth n points, so a file can
 * earn at most 6.
 */
#include "exercise/FolderGrading.h"

#include "InterpTestSupport.h"
#include "ScratchFolder.h"
#include "core/AlgFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Writes s = the number read plus `add`; add 0 is the correct solution.
Flowchart AddsTo(int add) {
    // Builds a chart that reads n and writes s=n+add. An add of 1 or 2 fails every test of the
    // fixture.
    return ParseChart("1 start  -> 2\n2 io read n -> 3\n3 process s=n+" + std::to_string(add) +
                      " -> 4\n4 io write s -> 5\n5 end");
}

class FolderGrading : public ::testing::Test {
protected:
    FolderGrading() {
        for (const int n : {1, 2, 3}) {
            ExerciseTest test;
            test.Name = "n=" + std::to_string(n);
            test.Input = std::to_string(n) + "\n";
            test.Output = "s=" + std::to_string(n) + "\n";
            test.Points = n;
            Task.Tests.push_back(test);
        }
    }
    const ScratchFolder Scratch;
    const fs::path& Folder = Scratch.Path;
    Exercise Task;
};

TEST_F(FolderGrading, TakesTheFlowchartFilesOfTheFolderByName) {
    // Only regular files ending in lowercase .alg are taken, sorted by name. b.ALG, d.alg.txt and
    // the folder e.alg are left out.
    for (const char* name : {"c.alg", "a.alg", "b.ALG", "d.alg.txt"}) {
        ASSERT_EQ(WriteAlgFile(Folder / name, AddsTo(0)), AlgFileStatus::Ok);
    }
    fs::create_directory(Folder / "e.alg");
    std::error_code error;
    EXPECT_EQ(FlowchartsIn(Folder, error),
              (std::vector<fs::path>{Folder / "a.alg", Folder / "c.alg"}));
    EXPECT_FALSE(error);
    // A folder that cannot be read sets error.
    FlowchartsIn(Folder / "brak", error);
    EXPECT_TRUE(error);
}

// Many threads give the rows one thread gives, in the order of the files, and a file that is
// not a flowchart is a row of its own.
TEST_F(FolderGrading, ThreadsGradeAsOneDoes) {
    std::vector<fs::path> files;
    for (int i = 0; i < 24; ++i) {
        files.push_back(Folder / ("student" + std::to_string(i) + ".alg"));
        if (i == 5) {
            // File 5 holds plain text. The others cycle through add 0, 1, 2, so files 0, 3, 6 and
            // so on pass.
            std::ofstream(files.back()) << "to nie jest schemat";
        } else {
            ASSERT_EQ(WriteAlgFile(files.back(), AddsTo(i % 3)), AlgFileStatus::Ok);
        }
    }
    const std::vector<GradeRow> alone = GradeFiles(Task, files, 1);
    const std::vector<GradeRow> together = GradeFiles(Task, files, 8);
    ASSERT_EQ(alone.size(), files.size());
    ASSERT_EQ(together.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(together[i].File, files[i].filename().string());
        // Eight threads must give the rows in the files' order, with the same status and points as
        // one thread.
        EXPECT_EQ(together[i].Status(), alone[i].Status()) << i;
        EXPECT_EQ(together[i].Points, alone[i].Points) << i;
    }
    EXPECT_EQ(alone[0].Status(), "zaliczone");
    EXPECT_EQ(alone[0].Points, 6);
    EXPECT_EQ(alone[0].Percent(), 100);
    EXPECT_EQ(alone[1].Status(), "niezaliczone");
    EXPECT_EQ(alone[1].Passed, 0U);
    EXPECT_EQ(alone[5].Status(), "błędny plik");
    // A broken file still counts the exercise's full 6 points as its maximum.
    EXPECT_EQ(alone[5].MaxPoints, 6);
}

} // namespace
