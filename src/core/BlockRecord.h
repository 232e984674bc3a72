/*
 * Fixes where each TBlock field lies in the 288-byte file record. Some offsets are derived from
 * others, and the static_asserts check that the chain still adds up to 288, so a field moved out
 * of step fails to compile. The fixed-extent span types mean Encode and Decode can only be given a
 * whole record.
 */
#pragma once

#include "core/Block.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The 288-byte record of a block in an algorithm file, little-endian:
//
//   0      4      8      12     16     20                        276    280  284 285 286  288
//   +------+------+------+------+------+-------------------------+------+------+---+---+----+
//   | Left | Top  |Width |Height| Kind | len | 255 text bytes    | Next |NxAlt |AiY|Mrk|rsv |
//   +------+------+------+------+------+-------------------------+------+------+---+---+----+
namespace BlockRecord {
constexpr size_t LeftAt = 0;
constexpr size_t TopAt = 4;
constexpr size_t WidthAt = 8;
constexpr size_t HeightAt = 12;
constexpr size_t KindAt = 16;
constexpr size_t TextAt = 20;
constexpr size_t TextSize = 256;
// 20 + 256 = 276: the length byte and 255 text bytes lie between Kind and Next.
constexpr size_t NextAt = TextAt + TextSize;
constexpr size_t NextAltAt = 280;
constexpr size_t AltIsYesAt = 284;
constexpr size_t MarkedAt = 285;
constexpr size_t ReservedAt = 286;
constexpr size_t ReservedSize = 2;
// 286 + 2 = 288.
constexpr size_t Size = ReservedAt + ReservedSize;

static_assert(NextAt == 276);
static_assert(NextAltAt == NextAt + 4 && AltIsYesAt == NextAltAt + 4 && MarkedAt == 285);
static_assert(Size == 288, "the record is 288 bytes long");

using Bytes = std::span<uint8_t, Size>;
using ConstBytes = std::span<const uint8_t, Size>;

void Encode(const TBlock& block, Bytes out);
TBlock Decode(ConstBytes in);
} // namespace BlockRecord
