#pragma once

#include "core/Flowchart.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// An algorithm file: the magic, a block count and the records of blocks 1..count.
constexpr uint32_t AlgFileMagic = 0x39B06F3E;

// The most blocks a file may hold: a stream that claims more is refused before it is read.
constexpr int32_t MaxAlgBlocks = 1 << 20;

enum class AlgFileStatus {
    Ok,
    NotAlgorithm, // does not begin with the magic
    Damaged,      // count negative or larger than the records present, or a record cut short
    TooLarge,     // count above MaxAlgBlocks
    CannotOpen,
    CannotWrite,
};

// Why a file was not read, for the user: NotAlgorithm, Damaged and TooLarge.
std::string UnreadableAlgText(AlgFileStatus status);

// Whether the file begins with the magic. A file of at most 4 bytes that is a prefix of the
// magic counts as one. CannotOpen when the file cannot be read at all.
AlgFileStatus CheckAlgFile(const std::filesystem::path& path);
bool IsAlgFile(const std::filesystem::path& path);

// Replaces chart's blocks by the file's records, reading the file once (a pipe will do): the
// magic as CheckAlgFile checks it, the count, and exactly the records it asks for; what follows
// them is never read. Anything but Ok leaves chart as it was.
AlgFileStatus ReadAlgFile(const std::filesystem::path& path, Flowchart& chart);

// Writes the blocks 1..Count() as SaveFileContent saves, so a failed save keeps the previous
// content (in a backup beside it when the file had to be rewritten in place).
AlgFileStatus WriteAlgFile(const std::filesystem::path& path, const Flowchart& chart);
// The same, telling why the save failed (empty when it did not).
std::error_code SaveAlgFileTellingWhy(const std::filesystem::path& path, const Flowchart& chart);

// The file's bytes for chart, and chart from such bytes (the clipboard carries blocks so).
std::vector<uint8_t> EncodeAlgBytes(const Flowchart& chart);
AlgFileStatus DecodeAlgBytes(const std::vector<uint8_t>& bytes, Flowchart& chart);
