/*
 * Implements ChartBuilder: Add appends a block and returns its number, Branch and Next link blocks
 * by those numbers, and Chain and List assemble whole flowcharts from them before Take moves the
 * chart out.
 */
#include "ChartBuilder.h"

#include "core/Windows1250.h"

#include <algorithm>

int32_t ChartBuilder::Add(int32_t kind, std::string_view text) {
    TBlock& block = Chart.Append();
    block.Kind = kind;
    block.AltIsYes = 1;
    block.SetTextBytes(Windows1250::FromUtf8(text));
    // The count after appending is the new block's number, so the first block added is 1.
    return Chart.Count();
}

void ChartBuilder::Branch(int32_t decision, int32_t yes, int32_t no, bool altIsYes) {
    TBlock& block = Chart[decision];
    block.AltIsYes = altIsYes ? 1 : 0;
    // AltIsYes decides which field holds the yes exit: NextAlt when set, Next otherwise.
    block.NextAlt = altIsYes ? yes : no;
    block.Next = altIsYes ? no : yes;
}

Flowchart ChartBuilder::Chain(const std::vector<std::pair<int32_t, std::string>>& blocks) {
    ChartBuilder b;
    int32_t previous = b.Add(bkStart);
    for (const auto& [kind, text] : blocks) {
        const int32_t block = b.Add(kind, text);
        b.Next(previous, block);
        previous = block;
    }
    b.Next(previous, b.Add(bkEnd));
    return b.Take();
}

Flowchart ChartBuilder::List(const std::vector<Listed>& blocks, int32_t spacing) {
    ChartBuilder b;
    for (const Listed& listed : blocks) {
        std::string text = listed.Text;
        // "|" stands for a line break in Listed texts and becomes the "\r" a block stores.
        std::replace(text.begin(), text.end(), '|', '\r');
        const int32_t block = b.Add(listed.Kind, text);
        b.Branch(block, listed.Alt, listed.Next);
        b[block].Left = 100;
        // Top is spacing times the block's number, so blocks stack downward in list order.
        b[block].Top = spacing * block;
    }
    return b.Take();
}
