#include "editor/BlockDescription.h"

#include "ChartBuilder.h"

#include <gtest/gtest.h>

namespace {

// What a screen reader says for each kind of block, its exits and its missing links.
TEST(BlockDescription, SaysKindTextAndWhereTheExitsLead) {
    ChartBuilder chart;
    const int32_t start = chart.Add(bkStart);
    const int32_t read = chart.Add(bkInputOutput, "read n");
    const int32_t loop = chart.Add(bkDecision, "i<=n");
    const int32_t body = chart.Add(bkProcess, " s=s+ą\ri=i+1");
    const int32_t end = chart.Add(bkEnd);
    const int32_t node = chart.Add(bkNode);
    chart.Next(start, read);
    chart.Next(read, loop);
    chart.Branch(loop, body, end);
    chart.Next(body, loop);
    Flowchart built = chart.Take();
    const std::pair<int32_t, const char*> cases[] = {
        {start, "Blok 1, start; dalej: blok 2"},
        {read, "Blok 2, wejście/wyjście: read n; dalej: blok 3"},
        {loop, "Blok 3, warunek: i<=n; Tak: blok 4, Nie: blok 5"},
        {body, "Blok 4, przetwarzanie: s=s+ą, i=i+1; dalej: blok 3"},
        {end, "Blok 5, koniec"},
        {node, "Blok 6, węzeł; dalej: brak"},
    };
    for (const auto& [block, said] : cases) {
        EXPECT_EQ(DescribeBlock(built, block), said);
    }
    // The exits follow the side the block says is "Tak".
    built[loop].AltIsYes = 0;
    EXPECT_EQ(DescribeBlock(built, loop), "Blok 3, warunek: i<=n; Tak: blok 5, Nie: blok 4");
}

} // namespace
