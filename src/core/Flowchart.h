#pragma once

#include "core/Block.h"

#include <cstdint>
#include <vector>

// The one block table of a flowchart. Entry 0 exists whenever there are blocks and is never
// a block; blocks are numbered from 1. The storage only grows, so deleting blocks or
// emptying the document keeps the spare entries.
class Flowchart {
public:
    std::vector<TBlock> Blocks;
    int32_t BlockCount = 0;

    bool IsBlock(int32_t number) const { return number >= 1 && number <= BlockCount; }

    TBlock& operator[](int32_t number) { return Blocks[static_cast<size_t>(number)]; }
    const TBlock& operator[](int32_t number) const { return Blocks[static_cast<size_t>(number)]; }

    // Makes room for entries 0..count without touching what is stored.
    void Reserve(int32_t count);
    // Raises BlockCount by one and returns the new last entry, every field zero.
    TBlock& Append();
    // Empties the flowchart; the storage stays.
    void Clear() { BlockCount = 0; }
};
