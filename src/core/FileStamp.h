#pragma once

#include "core/DurableFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// What a document's file was when it was opened or last saved.
struct FileStamp {
    uint64_t Size = 0;
    int64_t Modified = 0; // the file clock's ticks
    FileIdentity Identity;
    uint64_t Hash = 0;

    bool operator==(const FileStamp&) const = default;
};

enum class DiskChange {
    None,
    ContentChanged,
    Replaced, // another file now has its name: a save by renaming, or a copy put over it
    Removed,
};

// None when there is no such file or it cannot be read.
std::optional<FileStamp> TakeFileStamp(const std::filesystem::path& path);

// Compares what path leads to now with then. A file touched but holding the same bytes has not
// changed: saving over it loses nothing.
DiskChange ChangeOnDiskSince(const FileStamp& then, const std::filesystem::path& path);
