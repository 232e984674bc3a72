#pragma once

#include "core/FileStamp.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A recovery copy: the flowchart's bytes and what is needed to offer it back.
struct RecoveryCopyContent {
    std::string DocumentPath; // UTF-8; empty for a document never saved
    std::string UnnamedTitle; // what an unnamed document is called in its window
    std::chrono::sys_seconds Taken{};
    std::optional<FileStamp> Stamp; // the document's file when it was opened or last saved
    std::vector<uint8_t> Chart;     // as the .alg file holds it

    bool operator==(const RecoveryCopyContent&) const = default;
};

// A first line that names the format, then fields "name length\n" followed by that many bytes
// and "\n", so that any path or title, newlines included, comes back as it went.
std::vector<uint8_t> EncodeRecoveryCopy(const RecoveryCopyContent& copy);

// None for bytes cut short, altered framing, or a copy without its time or its flowchart.
std::optional<RecoveryCopyContent> DecodeRecoveryCopy(const std::vector<uint8_t>& bytes);
