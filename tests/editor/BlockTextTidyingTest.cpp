// What a block keeps of the text typed into it.
#include "editor/BlockTextTidying.h"

#include <gtest/gtest.h>

namespace {

TEST(BlockTextTidying, AConditionLosesPairsOfBlanksAndItsIndentation) {
    const struct {
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {"i<=n", "i<=n"},
        {"   i <= n", "i <= n"},
        {"i  <=   n", "i<= n"}, // a pair goes, a single blank stays
        {"a    b", "ab"},
        {"", ""},
        {"  ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TidyCondition(c.Typed), c.Kept) << '"' << c.Typed << '"';
    }
}

TEST(BlockTextTidying, InstructionsLoseTheIndentationOfEveryLineButTheFirst) {
    const struct {
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {"s=0\ri=1", "s=0\ri=1"},
        {"  s=0\r   i=1\r\t' x", "  s=0\ri=1\r\t' x"}, // only blanks are indentation
        {"a=1\r \r b=2", "a=1\r\rb=2"},
        {"", " "}, // never without a text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TidyInstructions(c.Typed), c.Kept) << '"' << c.Typed << '"';
    }
}

} // namespace
