/*
 * Keeps the block count apart from the stored entries, so the count moves freely while the storage
 * only grows.
 */
#include "core/Flowchart.h"

void Flowchart::Reserve(int32_t count) {
    // The +1 is for entry 0: a count of 3 needs entries 0..3, four in all.
    const size_t needed = static_cast<size_t>(count) + 1;
    if (Blocks.size() < needed) {
        Blocks.resize(needed);
    }
}

TBlock& Flowchart::Append() {
    Reserve(BlockCount + 1);
    ++BlockCount;
    TBlock& block = (*this)[BlockCount];
    // An entry left by Truncate or Clear still holds old data, so it is reset here.
    block = TBlock{};
    return block;
}

void Flowchart::Truncate(int32_t count) {
    if (count >= 0 && count < BlockCount) {
        BlockCount = count;
    }
}
