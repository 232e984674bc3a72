/*
 * Checks the sample flowcharts in the examples folder. Each top-level one must load into a
 * Workspace and save back byte for byte. Each lesson in a numbered topic folder must open with a
 * commented process block. SilentView ignores the view callbacks and KeepSizes takes block sizes
 * from the file, so no fonts or display are involved.
 */
#include "KeepSizes.h"
#include "app/Workspace.h"
#include "core/AlgFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SilentView : WorkspaceView {
    void ShowChosenZoom() override {}
    void ClearBlockProperties() override {}
};

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The examples were written by the program itself: loading and saving one gives its bytes back.
TEST(Examples, LoadAndSaveGiveTheSameBytes) {
    // One scratch file, named by process id, is overwritten for every example and removed after
    // the loop.
    const fs::path saved =
        fs::temp_directory_path() / ("trelindo-example-" + std::to_string(getpid()) + ".alg");
    int examples = 0;
    // Not recursive: only files directly in the folder count, and the total of four below checks
    // exactly that set.
    for (const auto& entry : fs::directory_iterator(TRELINDO_EXAMPLES)) {
        if (entry.path().extension() != ".alg") {
            continue;
        }
        ++examples;
        SilentView view;
        const KeepSizes sizes;
        Workspace workspace(view, sizes);
        ASSERT_EQ(workspace.LoadAlgFile(entry.path()), AlgFileStatus::Ok) << entry.path();
        EXPECT_GE(workspace.Chart().Count(), 6) << entry.path();
        // SaveAlgFile returns an error code, which is false when the save succeeded.
        ASSERT_FALSE(workspace.SaveAlgFile(saved));
        EXPECT_EQ(Bytes(saved), Bytes(entry.path())) << entry.path();
    }
    fs::remove(saved);
    EXPECT_EQ(examples, 4);
}

// An example of a topic folder opens with a processing block whose comment lines say what it does
// (the first one, its title in the menu) and what it reads.
TEST(Examples, LessonsSayWhatTheyDoAndReadFirst) {
    int lessons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TRELINDO_EXAMPLES)) {
        const fs::path& file = entry.path();
        const std::string topic = file.parent_path().filename().string();
        // Keeps only .alg files in a folder directly inside the examples folder whose name begins
        // with a digit.
        if (file.extension() != ".alg" || topic.empty() || !std::isdigit(topic.front()) ||
            file.parent_path().parent_path() != fs::path(TRELINDO_EXAMPLES)) {
            continue;
        }
        ++lessons;
        SCOPED_TRACE(file.string());
        Flowchart chart;
        ASSERT_EQ(ReadAlgFile(file, chart), AlgFileStatus::Ok);
        int32_t first = 1;
        // Blocks are numbered from 1. A chart with no process block ends the search at Count()+1,
        // and the check below then fails.
        while (first <= chart.Count() && chart[first].Kind != bkProcess) {
            ++first;
        }
        ASSERT_LE(first, chart.Count());
        std::istringstream lines{std::string(chart[first].TextBytes())};
        std::string title;
        std::string reading;
        // Block text separates lines with carriage returns. substr on a missing line gives an
        // empty string, so the checks fail rather than throw.
        std::getline(lines, title, '\r');
        std::getline(lines, reading, '\r');
        EXPECT_EQ(title.substr(0, 1), "'");
        EXPECT_EQ(reading.substr(0, 7), "'czyta ");
    }
    EXPECT_GE(lessons, 40);
}

} // namespace
