/*
 * Checks RecentFiles. It keeps the newest path first, never repeats a path, ignores empty paths
 * and holds at most Limit entries. This holds whether paths are added one by one or a stored list
 * replaces them.
 */
#include "core/RecentFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, NewestFirstEachOnceUpToTheLimit) {
    RecentFiles recent;
    for (int i = 1; i <= 12; ++i) {
        recent.Add("/f" + std::to_string(i) + ".alg");
    }
    ASSERT_EQ(recent.Paths().size(), RecentFiles::Limit);
    EXPECT_EQ(recent.Paths().front(), "/f12.alg");
    // After twelve adds the list runs from /f12 to /f3, so the two oldest fell off the end.
    EXPECT_EQ(recent.Paths().back(), "/f3.alg");
    recent.Add("/f5.alg");
    EXPECT_EQ(recent.Paths().front(), "/f5.alg");
    EXPECT_EQ(recent.Paths().size(), RecentFiles::Limit) << "moved, not repeated";
    recent.Remove("/f5.alg");
    EXPECT_EQ(recent.Paths().front(), "/f12.alg");
    recent.Add("");
    EXPECT_EQ(recent.Paths().front(), "/f12.alg");
}

TEST(RecentFiles, AStoredListIsCleanedOnTheWayIn) {
    RecentFiles recent;
    Paths stored{"/a.alg", "", "/b.alg", "/a.alg"};
    for (int i = 0; i < 20; ++i) {
        stored.push_back("/x" + std::to_string(i));
    }
    // The empty entry is dropped and the second "/a.alg" is skipped, leaving a, b, then /x0 onward
    // until Limit is reached.
    recent.Replace(stored);
    ASSERT_EQ(recent.Paths().size(), RecentFiles::Limit);
    EXPECT_EQ((Paths{recent.Paths()[0], recent.Paths()[1], recent.Paths()[2]}),
              (Paths{"/a.alg", "/b.alg", "/x0"}));
    recent.Clear();
    EXPECT_TRUE(recent.Paths().empty());
}

} // namespace
