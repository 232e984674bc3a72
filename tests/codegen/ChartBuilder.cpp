/*
 * Fills the owned Flowchart one block at a time, converting UTF-8 texts to Windows-1250, and links
 * blocks by the numbers Add returns; Chain builds a whole Start-to-Koniec line in one call.
 */
#include "ChartBuilder.h"

#include "core/Windows1250.h"

int32_t ChartBuilder::Add(int32_t kind, const std::string& text) {
    TBlock& block = Chart.Append();
    block.Kind = kind;
    block.AltIsYes = 1;
    block.SetTextBytes(Windows1250::FromUtf8(text));
    // Returns the count after the append, so a new builder numbers its blocks 1, 2, 3.
    return Chart.Count();
}

void ChartBuilder::Branch(int32_t decision, int32_t yes, int32_t no, bool altIsYes) {
    TBlock& block = Chart[decision];
    block.AltIsYes = altIsYes ? 1 : 0;
    // altIsYes false swaps the exits: Branch(d, 5, 6, false) sets Next=5 and NextAlt=6.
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
