#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Block kinds as stored in the Kind field of a record.
enum BlockKind : int32_t {
    bkNone = 0,
    bkStart = 1,
    bkEnd = 2,
    bkProcess = 3,
    bkDecision = 4,
    bkNode = 5,
    bkInputOutput = 6,
};

// One flowchart block. Field for field the 288-byte file record (see BlockRecord.h);
// the in-memory layout is the compiler's and is never written out directly.
struct TBlock {
    static constexpr int MaxTextLength = 255;

    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Kind = bkNone;
    // Length byte followed by up to 255 Windows-1250 bytes; lines end with a single CR.
    // Bytes past the length are kept so that a loaded record is written back unchanged.
    std::array<uint8_t, 256> Text{};
    int32_t Next = 0;
    int32_t NextAlt = 0;
    uint8_t AltIsYes = 0;
    uint8_t Marked = 0;
    std::array<uint8_t, 2> Reserved{};

    std::string_view TextBytes() const {
        return {reinterpret_cast<const char*>(Text.data()) + 1, Text[0]};
    }
    // Stores the first 255 bytes of the text.
    void SetTextBytes(std::string_view bytes);

    // For a decision block: the exit taken when the condition holds, and when it fails.
    int32_t YesExit() const { return AltIsYes ? NextAlt : Next; }
    int32_t NoExit() const { return AltIsYes ? Next : NextAlt; }

    friend bool operator==(const TBlock&, const TBlock&) = default;
};
