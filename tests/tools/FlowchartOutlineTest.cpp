/*
 * Tests ParseOutline in two ways. One outline checks block joining, a blank line breaking a block,
 * a note, and a while holding an if with an else. A parameterised suite gives broken outlines and
 * compares the whole error text, line number included.
 */
#include "FlowchartOutline.h"

#include "core/Block.h"

#include <gtest/gtest.h>

namespace {

using Shape = OutlineStep::Shape;

// Lines of one kind make one block until a blank line; a decision takes what is indented under
// it and under its else, a loop what is indented under it.
TEST(FlowchartOutline, ReadsBlocksDecisionsAndLoops) {
    // 'sum and s=0 join as processing lines, and the change to read n starts a new block. read m
    // joins read n, and the blank line parts read k from them.
    const std::vector<OutlineStep> steps = ParseOutline("# a note\n"
                                                        "'sum\n"
                                                        "s=0\n"
                                                        "read n\n"
                                                        "read m\n"
                                                        "\n"
                                                        "read k\n"
                                                        "while i<=n\n"
                                                        "    if i>m\n"
                                                        "        write i\n"
                                                        "    else\n"
                                                        "        s=s+i\n"
                                                        "    i=i+1\n"
                                                        "write s\n");
    // Five top-level steps: two processing/reading blocks, read k alone, the loop, and write s.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].BlockKind, bkProcess);
    EXPECT_EQ(steps[0].Text, "'sum\rs=0");
    EXPECT_EQ(steps[1].Text, "read n\rread m");
    EXPECT_EQ(steps[2].Text, "read k");
    EXPECT_EQ(steps[3].Kind, Shape::While);
    EXPECT_EQ(steps[3].Text, "i<=n");
    const std::vector<OutlineStep>& body = steps[3].Body;
    // The if and i=i+1 are the loop's two steps; the if's else ends where i=i+1 returns to the
    // loop's depth.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0].Kind, Shape::If);
    ASSERT_EQ(body[0].Body.size(), 1u);
    EXPECT_EQ(body[0].Body[0].BlockKind, bkInputOutput);
    ASSERT_EQ(body[0].Else.size(), 1u);
    EXPECT_EQ(body[0].Else[0].Text, "s=s+i");
    EXPECT_EQ(body[1].Text, "i=i+1");
    EXPECT_EQ(steps[4].Text, "write s");
}

struct BadOutline {
    const char* Text;
    const char* Error;
};

class FlowchartOutlineErrors : public ::testing::TestWithParam<BadOutline> {};

// FAIL is reached only if nothing was thrown; an exception of another type escapes, and the test
// framework marks that a failure too.
TEST_P(FlowchartOutlineErrors, NameTheLine) {
    try {
        ParseOutline(GetParam().Text);
        FAIL() << "accepted";
    } catch (const OutlineError& error) {
        EXPECT_STREQ(error.what(), GetParam().Error);
    }
}

// The cases are: empty text, which has no steps; two blanks of indentation; a line indented under
// a plain block; a while with nothing under it; an else at the top. The last is five comment lines
// of 60 characters each, which exceed 255 only on the fifth: four joined lines make 4×60+3=243.
// Counted as UTF-8 bytes, the third line would already overflow.
INSTANTIATE_TEST_SUITE_P(
    , FlowchartOutlineErrors,
    ::testing::Values(BadOutline{"", "the outline is empty"},
                      BadOutline{"read n\n  n=1\n", "line 2: indentation is not 4 blanks a level"},
                      BadOutline{"read n\n    n=1\n", "line 2: unexpected indent"},
                      BadOutline{"while n>0\nn=n-1\n", "line 1: nothing indented under while n>0"},
                      BadOutline{"n=1\nelse\n    n=2\n", "line 2: else without if"},
                      BadOutline{"'ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż\n"
                                 "'ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż\n"
                                 "'ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż\n"
                                 "'ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż\n"
                                 "'ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż ąęśćńółźż\n",
                                 "line 5: the block holds more than 255 characters"}));

} // namespace
