/*
 * Tests ChangeNotices, which tells listeners what kinds of change happened as a ChangeSet. It also
 * tests ChangeBatch, which holds notices while alive and delivers their union once when the
 * outermost batch ends. Heard records every notice delivered. The DocumentNotices tests run editor
 * commands on an EditorBench and compare bench.Notices with what each command should produce,
 * including separate notices for a press and its release.
 */
#include "editor/ChangeNotices.h"

#include "FakeEditorHost.h"
#include "editor/BlockCommands.h"
#include "editor/GroupSelection.h"
#include "editor/HistoryCommands.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Heard {
    std::vector<ChangeSet> Notices;
    explicit Heard(ChangeNotices& notices) {
        // The listener captures this, so a Heard must outlive every announcement made on notices.
        notices.Listen([this](ChangeSet what) { Notices.push_back(what); });
    }
};

TEST(ChangeNoticesTest, ABatchGathersEverythingIntoOneNoticeAtItsOutermostEnd) {
    ChangeNotices notices;
    Heard heard(notices);
    notices.Announce(Change::Texts);
    EXPECT_EQ(heard.Notices, std::vector<ChangeSet>{Change::Texts}) << "unheld: at once";
    {
        const ChangeBatch outer(notices);
        notices.Announce(Change::Geometry);
        {
            const ChangeBatch inner(notices);
            notices.Announce(Change::Selection);
        }
        EXPECT_EQ(heard.Notices.size(), 1u) << "the inner batch delivers nothing";
        // Announcing Geometry a second time adds nothing, since the delivered set is a union.
        notices.Announce(Change::Geometry);
    }
    EXPECT_EQ(heard.Notices.back(), Change::Geometry | Change::Selection);
    EXPECT_EQ(heard.Notices.size(), 2u);
    { const ChangeBatch quiet(notices); }
    EXPECT_EQ(heard.Notices.size(), 2u) << "a batch with nothing in it says nothing";
}

TEST(ChangeNoticesTest, WhatAListenerChangesIsANoticeOfItsOwn) {
    ChangeNotices notices;
    std::vector<ChangeSet> heard;
    notices.Listen([&](ChangeSet what) {
        heard.push_back(what);
        if (what.Has(Change::Texts)) {
            // An announcement made inside a listener arrives as its own notice after the current
            // one.
            notices.Announce(Change::Geometry);
        }
    });
    notices.Announce(Change::Texts);
    EXPECT_EQ(heard, (std::vector<ChangeSet>{Change::Texts, Change::Geometry}));
}

// One notice for each thing the user did, saying what it touched.
TEST(DocumentNoticesTest, EachCommandIsFollowedOnceWithWhatItChanged) {
    EditorBench bench;
    const int32_t a = bench.Add(bkProcess, 0, 0, 50, 50);
    bench.Add(bkProcess, 100, 0, 50, 50);
    using Notices = std::vector<ChangeSet>;
    // Releasing a block reports both geometry and selection.
    const ChangeSet released = Change::Geometry | Change::Selection; // the block put down
    const struct {
        const char* Name;
        std::function<void()> Command;
        Notices Expected;
    } cases[] = {
        {"a text", [&] { StoreText(bench.Context, a, "x=1"); }, {Change::Texts | Change::Geometry}},
        {"Yes and No", [&] { StoreAltIsYes(bench.Context, a, false); }, {Change::Texts}},
        {"a click", [&] { bench.Click(25, 25); }, {Change::Selection, released}},
        {"a link by CTRL",
         [&] { bench.Click(125, 25, true); },
         {Change::Links | Change::Selection, released}},
        {"all selected", [&] { SelectAll(bench.Context); }, {Change::Selection}},
        {"a group moved",
         [&] { bench.Drag(25, 25, 35, 45); },
         {Change::Selection, Change::Geometry | Change::Selection}},
        {"undo", [&] { UndoStep(bench.Context); }, {ChangeSet::Everything()}},
        {"nothing selected",
         [&] { bench.Click(500, 500); },
         {Change::Selection, Change::Selection}},
        {"a block deleted",
         [&] {
             // The click's own notices are cleared so that only the delete's notice is compared.
             bench.Click(125, 25);
             bench.Notices.clear();
             DeleteSelectedBlock(bench.Context);
         },
         {Change::Blocks | Change::Links}},
    };
    // All cases share one bench and run in order, so each starts from the state the previous one
    // left.
    for (const auto& c : cases) {
        bench.Notices.clear();
        c.Command();
        EXPECT_EQ(bench.Notices, c.Expected) << c.Name;
    }
    // The final case deleted one of the two blocks.
    EXPECT_EQ(bench.Chart().Count(), 1);
}

TEST(DocumentNoticesTest, LoadingAndClearingChangeEverything) {
    EditorBench bench;
    bench.Add(bkStart, 0, 0, 40, 40);
    bench.Notices.clear();
    bench.Document.Load(Flowchart{});
    bench.Document.Clear();
    EXPECT_EQ(bench.Notices,
              (std::vector<ChangeSet>{ChangeSet::Everything(), ChangeSet::Everything()}));
    // Everything counts as a chart change, but selection and view changes alone do not.
    EXPECT_TRUE(ChangeSet::Everything().ChartChanged());
    EXPECT_FALSE((Change::Selection | Change::View).ChartChanged());
}

} // namespace
