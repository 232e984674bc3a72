#pragma once

#include "core/SaveMethod.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

// The platform's own file calls, kept here alone. Each tells why it failed, empty when it did not.

// Creates path (it must not exist) with the permissions given from the start, writes the bytes
// and has them on the disk before returning. A file it created and could not fill is removed
// again.
std::error_code WriteNewFileDurably(const std::filesystem::path& path,
                                    const std::vector<uint8_t>& bytes,
                                    std::filesystem::perms permissions);

// Empties the existing file path, writes the bytes into it and has them on the disk before
// returning. The file stays the same file: its other names, owners and mode are kept.
std::error_code OverwriteFileDurably(const std::filesystem::path& path,
                                     const std::vector<uint8_t>& bytes);

// Has the folder's entries (a rename into it) on the disk; no error where the platform cannot.
std::error_code SyncFolder(const std::filesystem::path& folder);

// The owners and the number of names of the file path leads to; none when there is no such file
// or the platform does not tell.
std::optional<ExistingFile> DescribeExistingFile(const std::filesystem::path& path);

// Which file a path leads to (links followed): the same until another file takes its name.
struct FileIdentity {
    uint64_t Device = 0;
    uint64_t Number = 0;

    bool operator==(const FileIdentity&) const = default;
};

// None when there is no such file or the platform does not tell.
std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path);

// Whom a file this process creates in folder belongs to.
FileOwners OwnersOfNewFileIn(const std::filesystem::path& folder);
