#pragma once

#include "core/AlgFile.h"
#include "core/BlockRecord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// A flowchart file at the start of the bytes (its header and the records its count asks for)
// and the bytes after it; no chart when the file part does not load.
struct FileAndRest {
    std::optional<Flowchart> Chart;
    std::string_view Rest;
};

inline FileAndRest SplitFlowchartFile(const uint8_t* data, size_t size) {
    constexpr size_t HeaderSize = 8;
    size_t length = size;
    if (size >= HeaderSize) {
        const uint32_t count = uint32_t{data[4]} | uint32_t{data[5]} << 8 |
                               uint32_t{data[6]} << 16 | uint32_t{data[7]} << 24;
        length = static_cast<size_t>(
            std::min<uint64_t>(HeaderSize + uint64_t{count} * BlockRecord::Size, size));
    }
    FileAndRest split{Flowchart{}, AsText(data + length, size - length)};
    if (DecodeAlgBytes({data, data + length}, *split.Chart) != AlgFileStatus::Ok) {
        split.Chart.reset();
    }
    return split;
}
