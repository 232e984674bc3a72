#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a over the bytes: enough to tell two versions of a file, or two paths, apart; not a
// defence against someone making them collide on purpose.
constexpr uint64_t ContentHash(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}
