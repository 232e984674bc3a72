/*
 * Checks DocumentBreakpoints. Renumber shifts a breakpoint map keyed by block number when a block
 * is removed (By -1) or put back (By +1), and it drops a breakpoint whose own block is removed.
 * The book keeps a separate map for each document name until KeepOnly leaves that name out.
 */
#include "core/DocumentBreakpoints.h"

#include <gtest/gtest.h>

namespace {

// Each value carries its starting block number as text, so the expected maps show where every
// breakpoint moved.
Breakpoints At(std::initializer_list<int32_t> blocks) {
    Breakpoints set;
    for (const int32_t block : blocks) {
        set[block] = {std::to_string(block), 0};
    }
    return set;
}

TEST(DocumentBreakpoints, BreakpointsFollowTheirBlocksWhenNumbersChange) {
    const struct {
        const char* Name;
        int32_t Block;
        int32_t By;
        Breakpoints Expected;
    } cases[] = {
        {"removing a block before", 2, -1, {{2, {"3", 0}}, {4, {"5", 0}}}},
        {"removing a marked block", 3, -1, {{4, {"5", 0}}}},
        {"removing the last block", 6, -1, {{3, {"3", 0}}, {5, {"5", 0}}}},
        {"putting one back before", 2, +1, {{4, {"3", 0}}, {6, {"5", 0}}}},
        {"putting one back at a mark", 3, +1, {{4, {"3", 0}}, {6, {"5", 0}}}},
        {"putting one back after", 4, +1, {{3, {"3", 0}}, {6, {"5", 0}}}},
    };
    for (const auto& c : cases) {
        // Both removals and insertions start from marks on 3 and 5. Removing 3 drops its mark and
        // moves 5 to 4. Putting one back at 3 moves the mark on 3 itself to 4.
        Breakpoints set = At({3, 5});
        DocumentBreakpoints::Renumber(set, c.Block, c.By);
        EXPECT_EQ(set, c.Expected) << c.Name;
    }
}

TEST(DocumentBreakpoints, EachDocumentKeepsItsOwnUntilItLeavesTheList) {
    DocumentBreakpoints book;
    book.Of("a.alg") = At({1});
    book.Of("b.alg") = At({2});
    EXPECT_EQ(book.Of("a.alg"), At({1}));
    book.KeepOnly({"b.alg"});
    EXPECT_TRUE(book.Of("a.alg").empty());
    EXPECT_EQ(book.Of("b.alg"), At({2}));
    Breakpoints& b = book.Of("b.alg");
    DocumentBreakpoints::Trim(b, 1);
    EXPECT_TRUE(b.empty());
}

} // namespace
