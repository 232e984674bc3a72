/*
 * Converts a TBlock to and from its fixed-size record at the offsets in BlockRecord.h. Integer
 * fields go through PutInt32 and GetInt32 as little-endian two's complement. The whole 256-byte
 * text array and the reserved bytes are copied unchanged, so decoding an encoded block gives an
 * equal block. Both sides take spans of exactly Size bytes, so every offset used stays inside the
 * record.
 */
#include "core/BlockRecord.h"

#include <algorithm>

namespace BlockRecord {
namespace {

void PutInt32(Bytes out, size_t at, int32_t value) {
    // Going through uint32_t gives the two's-complement bytes: -1 becomes FF FF FF FF.
    const auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

int32_t GetInt32(ConstBytes in, size_t at) {
    // Assembled unsigned, then converted back, so FF FF FF FF returns as -1.
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) {
        bits |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    }
    return static_cast<int32_t>(bits);
}

} // namespace

void Encode(const TBlock& block, Bytes out) {
    PutInt32(out, LeftAt, block.Left);
    PutInt32(out, TopAt, block.Top);
    PutInt32(out, WidthAt, block.Width);
    PutInt32(out, HeightAt, block.Height);
    PutInt32(out, KindAt, block.Kind);
    // Copies the length byte and all 255 bytes after it, including those past the length, so a
    // loaded record is written back unchanged.
    std::copy(block.Text.begin(), block.Text.end(), out.begin() + TextAt);
    PutInt32(out, NextAt, block.Next);
    PutInt32(out, NextAltAt, block.NextAlt);
    out[AltIsYesAt] = block.AltIsYes;
    out[MarkedAt] = block.Marked;
    std::copy(block.Reserved.begin(), block.Reserved.end(), out.begin() + ReservedAt);
}

TBlock Decode(ConstBytes in) {
    TBlock block;
    block.Left = GetInt32(in, LeftAt);
    block.Top = GetInt32(in, TopAt);
    block.Width = GetInt32(in, WidthAt);
    block.Height = GetInt32(in, HeightAt);
    block.Kind = GetInt32(in, KindAt);
    std::copy_n(in.begin() + TextAt, TextSize, block.Text.begin());
    block.Next = GetInt32(in, NextAt);
    block.NextAlt = GetInt32(in, NextAltAt);
    block.AltIsYes = in[AltIsYesAt];
    block.Marked = in[MarkedAt];
    std::copy_n(in.begin() + ReservedAt, ReservedSize, block.Reserved.begin());
    return block;
}

} // namespace BlockRecord
