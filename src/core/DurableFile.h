#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// The platform's own file calls, kept here alone.

// Creates path (it must not exist) with the permissions given from the start, writes the bytes
// and has them on the disk before returning true.
bool WriteNewFileDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                         std::filesystem::perms permissions);

// Has the folder's entries (a rename into it) on the disk; true where the platform cannot.
bool SyncFolder(const std::filesystem::path& folder);
