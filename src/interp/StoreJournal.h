#pragma once

#include "interp/RingBuffer.h"

#include <cstdint>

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

// Changes in the order they were made; a run's history keeps its steps' changes here as the
// store makes them, so that recording one costs a single write.
using StoreJournal = RingBuffer<StoreChange>;
