#pragma once

#include <cstdint>
#include <vector>

// One change to the variable store, with what it replaced, so that it can be taken back.
struct StoreChange {
    enum Kind : int32_t {
        Element, // element [X,Y,Z] of Variable went from Before to After
        Growth,  // Variable grew; X, Y, Z hold its size before
    };
    Kind What = Element;
    int32_t Variable = 0;
    int32_t X = 1;
    int32_t Y = 1;
    int32_t Z = 1;
    int32_t Before = 0;
    int32_t After = 0;
};

using StoreJournal = std::vector<StoreChange>;
