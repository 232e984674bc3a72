/*
 * Tests how Workspace loads, saves and resets a document, and what it tells its view and
 * listeners. RecordingView counts the view callbacks, and KeepSizes keeps block sizes from the
 * file. Every ChangeSet the document announces is collected in notices, so each test can check
 * exactly which notices one call produced.
 */
#include "app/Workspace.h"

#include "KeepSizes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RecordingView : WorkspaceView {
    int ZoomResets = 0;
    int PropertiesCleared = 0;
    void ShowChosenZoom() override { ++ZoomResets; }
    void ClearBlockProperties() override { ++PropertiesCleared; }
};

class WorkspaceTest : public testing::Test {
protected:
    RecordingView view;
    KeepSizes sizes;
    // Members initialise in declaration order, so view and sizes are built before workspace
    // receives them.
    Workspace workspace{view, sizes};
    // What the drawing would follow.
    std::vector<ChangeSet> notices;
    fs::path dir = fs::temp_directory_path() / ("trelindo-workspace-" + std::to_string(getpid()));

    void SetUp() override {
        fs::create_directories(dir);
        // Listening starts in SetUp, after the fixture's members exist. Tests clear notices before
        // the call they measure.
        workspace.Document.Notices().Listen([this](ChangeSet what) { notices.push_back(what); });
    }
    void TearDown() override { fs::remove_all(dir); }

    // Saves a flowchart with blocks at x 300..900 and y -50..400, the first one marked.
    fs::path SavedSample() {
        Flowchart chart;
        const struct {
            int32_t left, top, width, height;
        } blocks[] = {{300, -50, 100, 50}, {800, 350, 100, 50}};
        for (const auto& b : blocks) {
            TBlock& block = chart.Append();
            block.Left = b.left;
            block.Top = b.top;
            block.Width = b.width;
            block.Height = b.height;
            block.Kind = bkProcess;
        }
        // The saved block is marked so the load test can check that the mark comes back cleared.
        chart[1].Marked = 1;
        const fs::path path = dir / "sample.alg";
        EXPECT_EQ(WriteAlgFile(path, chart), AlgFileStatus::Ok);
        return path;
    }
};

TEST_F(WorkspaceTest, LoadingShowsTheDrawingTenUnitsFromTheCorner) {
    const fs::path path = SavedSample();
    workspace.View.Scale = 50;
    workspace.Editor.SelectedBlock = 2;
    workspace.Editor.Dragging = true;
    // View state, selection and dragging are set beforehand, and loading must reset all of them.
    notices.clear();

    ASSERT_EQ(workspace.LoadAlgFile(path), AlgFileStatus::Ok);
    EXPECT_EQ(workspace.Chart().Count(), 2);
    // The origin is ten minus the smallest coordinate: x is 10 - 300 = -290, and y is 10 - (-50) =
    // 60.
    EXPECT_EQ(workspace.View.OriginX, -290);
    EXPECT_EQ(workspace.View.OriginY, 60);
    EXPECT_EQ(workspace.View.Scale, 100.0);
    EXPECT_GE(view.ZoomResets, 1);
    EXPECT_EQ(workspace.Chart()[1].Marked, 0);
    EXPECT_EQ(workspace.Editor.SelectedBlock, 0);
    EXPECT_FALSE(workspace.Editor.Dragging);
    EXPECT_FALSE(workspace.Document.Modified());
    // Drawn once, the loaded blocks already at their sizes.
    EXPECT_EQ(notices, std::vector<ChangeSet>{ChangeSet::Everything()});
}

TEST_F(WorkspaceTest, AFileThatCannotBeReadChangesNothing) {
    TBlock block;
    block.Left = 7;
    workspace.Document.Insert(block);
    workspace.View.OriginX = 33;
    notices.clear();
    // Bytes that do not form a valid flowchart, so the load fails as Damaged.
    std::ofstream(dir / "damaged.alg", std::ios::binary) << "\x3E\x6F\xB0\x39\x05\x00\x00\x00";

    EXPECT_EQ(workspace.LoadAlgFile(dir / "damaged.alg"), AlgFileStatus::Damaged);
    EXPECT_EQ(workspace.LoadAlgFile(dir / "missing.alg"), AlgFileStatus::CannotOpen);
    // Both failed loads leave the document, its modified flag, the view and the notices as they
    // were.
    EXPECT_EQ(workspace.Chart().Count(), 1);
    EXPECT_EQ(workspace.Chart()[1].Left, 7);
    EXPECT_TRUE(workspace.Document.Modified());
    EXPECT_EQ(workspace.View.OriginX, 33);
    EXPECT_TRUE(notices.empty());
}

TEST_F(WorkspaceTest, OnlyASuccessfulSaveClearsModified) {
    workspace.Document.Insert(TBlock{});
    EXPECT_EQ(workspace.SaveAlgFile(dir / "no" / "such" / "folder.alg"),
              std::errc::no_such_file_or_directory);
    EXPECT_TRUE(workspace.Document.Modified());
    // SaveAlgFile returns an error_code, and false means the save succeeded.
    EXPECT_FALSE(workspace.SaveAlgFile(dir / "saved.alg"));
    EXPECT_FALSE(workspace.Document.Modified());
}

TEST_F(WorkspaceTest, ResetBringsBackTheInitialView) {
    workspace.Document.Insert(TBlock{});
    workspace.View.Scale = 50;
    workspace.View.OriginX = -40;
    workspace.View.OriginY = 25;
    workspace.View.GridStep = 10;
    workspace.Editor.GroupActive = true;
    workspace.Editor.ToolMode = 3;
    notices.clear();

    // Everything set above is document or view state except GridStep and ToolMode, which a reset
    // keeps.
    workspace.ResetDocument();
    EXPECT_EQ(workspace.Chart().Count(), 0);
    EXPECT_EQ(workspace.View.Scale, 100.0);
    EXPECT_EQ(view.ZoomResets, 1);
    EXPECT_EQ(view.PropertiesCleared, 1) << "the selection is gone, so is what showed it";
    EXPECT_EQ(workspace.View.OriginX, 0);
    EXPECT_EQ(workspace.View.OriginY, 0);
    EXPECT_FALSE(workspace.Editor.GroupActive);
    EXPECT_FALSE(workspace.Document.Modified());
    EXPECT_EQ(workspace.View.GridStep, 10) << "the grid belongs to the user, not the document";
    EXPECT_EQ(workspace.Editor.ToolMode, 3);
    EXPECT_EQ(notices, std::vector<ChangeSet>{ChangeSet::Everything()});
}

} // namespace
