#pragma once

#include "interp/RunState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The blocks of a run by number, each compiled when the run first enters it (the editor refuses
// every change while a run is active). Block has a `bool Compiled`, set here.
template <class Block> class CompiledBlocks {
public:
    void Reset(int32_t blockCount) {
        Blocks.assign(static_cast<size_t>(blockCount) + 1, Block{});
        Current = nullptr;
    }

    // The block the run stands in, compiled by compile(Block&, int32_t number) if it is new. From
    // the position, not from the last move: going back can put the run anywhere.
    template <class Compile> const Block& AtPosition(const RunState& state, Compile compile) {
        const auto number = static_cast<size_t>(state.CurrentBlock);
        if (state.CurrentLine == 0 || Current != &Blocks[number]) {
            Block& block = Blocks[number];
            if (!block.Compiled) {
                compile(block, state.CurrentBlock);
                block.Compiled = true;
            }
            Current = &block;
        }
        return *Current;
    }
    const Block& Last() const { return *Current; }

private:
    std::vector<Block> Blocks;
    const Block* Current = nullptr;
};
