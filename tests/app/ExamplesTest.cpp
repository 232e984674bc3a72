#include "KeepSizes.h"
#include "app/Workspace.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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
    const fs::path saved =
        fs::temp_directory_path() / ("trelindo-example-" + std::to_string(getpid()) + ".alg");
    int examples = 0;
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
        ASSERT_FALSE(workspace.SaveAlgFile(saved));
        EXPECT_EQ(Bytes(saved), Bytes(entry.path())) << entry.path();
    }
    fs::remove(saved);
    EXPECT_EQ(examples, 4);
}

} // namespace
