/*
 * Checks the two texts made for one declared array: VariableRowText, a single cell for the
 * variable list, and ArrayText, the whole contents. A 1x1x1 array shows its bare value in the
 * cell, and a one-row array lists its values in both texts. An array wider in y or z shows
 * "Tablica" with its sizes in the cell.
 */
#include "interp/VariableText.h"

#include "InterpTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each element holds -(100x + 10y + z), so that the text shows where every value came from.
TEST(VariableText, AnArrayIsWrittenAsItsShapeSays) {
    const struct {
        Dimensions Size;
        const char* Cell;
        const char* Whole;
    } cases[] = {
        {{1, 1, 1}, "-111", "(-111)"},
        {{3, 1, 1}, "(-111,-211,-311)", "(-111,-211,-311)"},
        {{2, 2, 1}, "Tablica 2,2,1", "((-111,-211),\r\n (-121,-221))"},
        {{2, 1, 2}, "Tablica 2,1,2", "(((-111,-211)),((-112,-212)))"},
        {{1, 2, 2}, "Tablica 1,2,2", "(((-111),(-121)),((-112),(-122)))"},
    };
    for (const auto& c : cases) {
        Options options;
        FakeHost host;
        VariableStore store(options, host);
        ASSERT_TRUE(store.DeclareArray("t", c.Size.D1, c.Size.D2, c.Size.D3));
        for (int32_t x = 1; x <= c.Size.D1; ++x) {
            for (int32_t y = 1; y <= c.Size.D2; ++y) {
                for (int32_t z = 1; z <= c.Size.D3; ++z) {
                    store.SetElementDirect(1, x, y, z, -(100 * x + 10 * y + z));
                }
            }
        }
        EXPECT_EQ(VariableRowText(store, 1), c.Cell) << c.Whole;
        // In the 2,2,1 case, x varies within a row and y picks the row. Rows are separated by
        // \r\n, and each row after the first is indented by one space.
        EXPECT_EQ(ArrayText(store, 1), c.Whole);
    }
}

} // namespace
