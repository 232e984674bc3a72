/*
 * Checks RecoverySchedule. After Changed, a copy comes due once changes have been quiet for the
 * first duration. If changes never stop, it comes due when the second duration has passed since
 * the first pending change. Caught clears the pending state. CopiesFor simulates a one-second
 * timer driving this.
 */
#include "core/RecoverySchedule.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = RecoverySchedule::Clock;

// The seconds at which copies are written for changes at the given seconds, the window's timer
// firing at every Due() and a copy written whenever it is due, until the end.
std::vector<int> CopiesFor(const std::vector<int>& changes, int end) {
    RecoverySchedule schedule(3s, 60s);
    std::vector<int> copies;
    size_t next = 0;
    for (int second = 0; second <= end; ++second) {
        const Clock::time_point now = Clock::time_point(std::chrono::seconds(second));
        // Due is checked before that second's changes are applied, so a change in the same second
        // as a copy starts the next wait.
        if (schedule.IsDue(now)) {
            copies.push_back(second);
            schedule.Caught();
        }
        while (next < changes.size() && changes[next] == second) {
            schedule.Changed(now);
            ++next;
        }
    }
    return copies;
}

std::vector<int> Every(int from, int to, int step) {
    std::vector<int> seconds;
    for (int second = from; second <= to; second += step) {
        seconds.push_back(second);
    }
    return seconds;
}

TEST(RecoveryScheduleTest, CopiesOnceChangesSettleAndAtLeastEveryMinute) {
    const struct {
        const char* what;
        std::vector<int> changes;
        int end;
        std::vector<int> copies;
    } cases[] = {
        {"nothing changed", {}, 100, {}},
        {"one change", {10}, 100, {13}},
        {"a burst, then quiet", {10, 11, 12, 14}, 100, {17}},
        {"two bursts", {10, 11, 40}, 100, {14, 43}},
        {"typing on for two minutes", Every(0, 130, 2), 140, {60, 120, 133}},
    };
    // With typing every two seconds, the 60-second cap gives copies at 60 and 120, and each copy's
    // same-second change restarts the wait. The last change at 130 settles into a copy at 133.
    for (const auto& c : cases) {
        EXPECT_EQ(CopiesFor(c.changes, c.end), c.copies) << c.what;
    }
}

TEST(RecoveryScheduleTest, NothingIsDueOnceCaughtUp) {
    RecoverySchedule schedule;
    const Clock::time_point start{};
    EXPECT_FALSE(schedule.Due());
    schedule.Changed(start);
    ASSERT_TRUE(schedule.Due());
    // Due() reports that a change is pending, while IsDue also requires the quiet time to have
    // passed since that change.
    EXPECT_FALSE(schedule.IsDue(start));
    schedule.Caught();
    EXPECT_FALSE(schedule.Due());
    EXPECT_FALSE(schedule.IsDue(start + 1h));
}

} // namespace
