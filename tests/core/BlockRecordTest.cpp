/*
 * Checks the byte layout of a block record. BlockRecord::Encode writes a TBlock into 288 bytes,
 * with each integer little-endian at a fixed offset. Decode followed by Encode must give back any
 * 288 bytes exactly, even bytes that no field gives meaning to. Two more tests cover TBlock
 * itself: its text is capped at 255 characters, and a decision's yes and no exits are chosen by
 * AltIsYes.
 */
#include "core/BlockRecord.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The top byte is widened to unsigned before the shift by 24, so a byte of 0x80 or more does not
// overflow a signed int. For example, -290 stored as DE FE FF FF comes back as -290.
int32_t Int32At(const std::array<uint8_t, 288>& bytes, size_t at) {
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<uint32_t>(bytes[at + 3]) << 24);
}

TBlock SampleBlock() {
    TBlock b;
    b.Left = -290;
    b.Top = 0x01020304;
    b.Width = 72;
    b.Height = 41;
    b.Kind = bkDecision;
    b.SetTextBytes("a>b");
    // Expected back at record offset 220, which puts the start of the text field at offset 20.
    b.Text[200] = 0x5A; // past the text: meaningless but kept
    b.Next = 7;
    b.NextAlt = -1;
    b.AltIsYes = 2;
    b.Marked = 1;
    b.Reserved = {0xAB, 0xCD};
    return b;
}

TEST(BlockRecord, FieldsSitAtTheirOffsetsLittleEndian) {
    std::array<uint8_t, 288> bytes{};
    BlockRecord::Encode(SampleBlock(), bytes);

    const struct {
        size_t at;
        int32_t value;
    } ints[] = {{0, -290}, {4, 0x01020304}, {8, 72}, {12, 41}, {16, 4}, {276, 7}, {280, -1}};
    for (const auto& field : ints) {
        EXPECT_EQ(Int32At(bytes, field.at), field.value) << "offset " << field.at;
    }
    EXPECT_EQ(bytes[4], 0x04); // least significant byte first
    // Offset 20 holds the text length, 3 for "a>b", and the characters follow from offset 21.
    EXPECT_EQ(bytes[20], 3);
    EXPECT_EQ(std::memcmp(&bytes[21], "a>b", 3), 0);
    EXPECT_EQ(bytes[220], 0x5A);
    EXPECT_EQ(bytes[284], 2);
    EXPECT_EQ(bytes[285], 1);
    EXPECT_EQ(bytes[286], 0xAB);
    EXPECT_EQ(bytes[287], 0xCD);
}

TEST(BlockRecord, DecodeGivesBackEveryByte) {
    std::array<uint8_t, 288> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        // i*7+1 taken modulo 256 gives a varied, mostly nonzero pattern, so any byte that Decode
        // dropped or rewrote would show in the comparison.
        bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    std::array<uint8_t, 288> again{};
    BlockRecord::Encode(BlockRecord::Decode(bytes), again);
    EXPECT_EQ(bytes, again);
}

TEST(Block, TextIsCutAt255Characters) {
    TBlock b;
    b.SetTextBytes(std::string(255, 'x'));
    EXPECT_EQ(b.TextBytes(), std::string(255, 'x'));
    b.SetTextBytes(std::string(300, 'y'));
    EXPECT_EQ(b.TextBytes(), std::string(255, 'y'));
}

TEST(Block, DecisionExitsFollowAltIsYes) {
    TBlock b;
    b.Next = 2;
    b.NextAlt = 3;
    b.AltIsYes = 1;
    EXPECT_EQ(b.YesExit(), 3);
    EXPECT_EQ(b.NoExit(), 2);
    b.AltIsYes = 0;
    EXPECT_EQ(b.YesExit(), 2);
    EXPECT_EQ(b.NoExit(), 3);
}

} // namespace
