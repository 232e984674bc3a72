#pragma once

#include "core/BlockRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The fuzzer's bytes as text.
inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The text's lines: a separator (LF unless told) ends a line, and a text that ends with one has no
// empty line after it.
inline std::vector<std::string_view> SplitLines(std::string_view text, char separator = '\n') {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find(separator);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The length of a flowchart file at the start of the bytes: its header and the records its count
// asks for, or all the bytes when they are fewer.
inline size_t FileLength(const uint8_t* data, size_t size) {
    constexpr size_t HeaderSize = 8;
    if (size < HeaderSize) {
        return size;
    }
    const uint32_t count = uint32_t{data[4]} | uint32_t{data[5]} << 8 | uint32_t{data[6]} << 16 |
                           uint32_t{data[7]} << 24;
    const uint64_t length = HeaderSize + uint64_t{count} * BlockRecord::Size;
    return static_cast<size_t>(std::min<uint64_t>(length, size));
}
