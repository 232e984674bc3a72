#pragma once

#include "core/Block.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The one block table of a flowchart. Entry 0 exists whenever there are blocks and is never
// a block; blocks are numbered from 1. The storage only grows, so deleting blocks or
// emptying the document keeps the spare entries.
//
// A flowchart is a value: the loader, the templates and tests build one freely. The open
// document's flowchart is changed only through the editing API, which alone holds it writable.
class Flowchart {
public:
    int32_t Count() const { return BlockCount; }
    bool IsBlock(int32_t number) const { return number >= 1 && number <= BlockCount; }

    TBlock& operator[](int32_t number) { return Blocks[static_cast<size_t>(number)]; }
    const TBlock& operator[](int32_t number) const { return Blocks[static_cast<size_t>(number)]; }

    // Entries held, the spare ones past Count() and entry 0 included.
    size_t StoredEntries() const { return Blocks.size(); }
    // Makes room for entries 0..count without touching what is stored.
    void Reserve(int32_t count);
    // Raises the count by one and returns the new last entry, every field zero.
    TBlock& Append();
    // Lowers the count; the entries past it stay stored as they are.
    void Truncate(int32_t count);
    // Empties the flowchart; the storage stays.
    void Clear() { BlockCount = 0; }

private:
    std::vector<TBlock> Blocks;
    int32_t BlockCount = 0;
};
