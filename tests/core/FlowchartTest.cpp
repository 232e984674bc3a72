/*
 * Checks Flowchart's storage. Clear keeps the allocated entries, and Append must hand out a zeroed
 * block even when it reuses one. Block numbers run from 1 to Count().
 */
#include "core/Flowchart.h"

#include <gtest/gtest.h>

TEST(Flowchart, AppendedEntryStartsZeroEvenWhereAnOldBlockWas) {
    Flowchart chart;
    TBlock& first = chart.Append();
    first.Left = 5;
    first.Next = 1;
    first.SetTextBytes("x");
    chart.Clear();

    // After Clear, the entry that held the old block is reused, which is why every field is
    // checked for zero.
    const TBlock& again = chart.Append();
    EXPECT_EQ(chart.Count(), 1);
    EXPECT_EQ(again.Left, 0);
    EXPECT_EQ(again.Next, 0);
    EXPECT_EQ(again.TextBytes(), "");
}

TEST(Flowchart, StorageNeverShrinks) {
    Flowchart chart;
    for (int i = 0; i < 5; ++i) {
        chart.Append();
    }
    const size_t capacity = chart.StoredEntries();
    chart.Clear();
    // Asking to Reserve fewer entries than are stored does not release any of them.
    chart.Reserve(1);
    EXPECT_EQ(chart.StoredEntries(), capacity);
    EXPECT_FALSE(chart.IsBlock(1));
}

TEST(Flowchart, IsBlockChecksTheRange) {
    Flowchart chart;
    chart.Append();
    chart.Append();
    EXPECT_FALSE(chart.IsBlock(0));
    EXPECT_TRUE(chart.IsBlock(1));
    EXPECT_TRUE(chart.IsBlock(2));
    EXPECT_FALSE(chart.IsBlock(3));
    EXPECT_FALSE(chart.IsBlock(-1));
}
