#pragma once

#include <cstdint>

// How a run carries out the flowchart's lines: compiled once per run (Register computes the
// usual shapes of a loop's lines straight from the store), or rewritten as text line by line (the
// original way, kept for comparison).
enum class EngineChoice { Compiled, Reference, Register };

// The user's choices; they start from these defaults at every program start.
struct Options {
    int32_t InitialValue = 0;    // every element a declaration creates
    bool DynamicArrays = true;   // arrays grow when an index goes past their end
    bool HighlightBlocks = true; // the current block is shown during a run
    bool ShowNodes = true;       // helper nodes are drawn
    bool StraightConnectors = true;
    // Links run as horizontal and vertical segments around the blocks; StraightConnectors
    // then has no say.
    bool OrthogonalLinks = false;
    bool ShowBlockNumbers = false;     // on the screen only, as the run's messages number blocks
    bool ShowCounts = false;           // blocks show how often the last run reached them
    bool WriteWithoutStopping = false; // `write` only adds to the output log
    // For a class watching a projector: on the screen the drawing is half as large again, its
    // lines thicker and its marks of higher contrast; paper and pictures stay as they are.
    bool Projector = false;
    EngineChoice Engine = EngineChoice::Register;
    friend bool operator==(const Options&, const Options&) = default;
};
