/*
 * Tests UserOptions, which holds the current Options and, after each Change, calls every listener
 * with the new values and the values before it. A listener that calls Change itself covers the
 * echo case. A change that leaves every value as it was reaches no listener, so the loop ends
 * after one round.
 */
#include "core/UserOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(UserOptions, ListenersHearEachChangeWithTheValuesBeforeIt) {
    UserOptions options;
    std::vector<std::pair<Options, Options>> heard;
    options.Listen(
        [&heard](const Options& now, const Options& before) { heard.emplace_back(now, before); });
    options.Change([](Options& o) { o.ShowNodes = false; });
    options.Change([](Options& o) { o.InitialValue = -7; });

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].first.ShowNodes);
    EXPECT_TRUE(heard[0].second.ShowNodes);
    EXPECT_EQ(heard[1].first.InitialValue, -7);
    // InitialValue starts at 0, so the second notice's "before" shows that starting value.
    EXPECT_EQ(heard[1].second.InitialValue, 0);
    EXPECT_EQ(options.Current().InitialValue, -7);
}

// Controls that show an option also set it: hearing their own echo must end there.
TEST(UserOptions, AChangeToTheSameValuesIsNotHeard) {
    UserOptions options;
    int heard = 0;
    options.Listen([&heard, &options](const Options& now, const Options&) {
        ++heard;
        options.Change([&now](Options& o) { o = now; });
    });
    // HighlightBlocks already starts true, so this change alters nothing and no listener runs.
    options.Change([](Options& o) { o.HighlightBlocks = true; });
    EXPECT_EQ(heard, 0);
    options.Change([](Options& o) { o.HighlightBlocks = false; });
    EXPECT_EQ(heard, 1);
}

} // namespace
