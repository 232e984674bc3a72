#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// Gives the file name names (links followed) the content bytes so that a failed save keeps the
// previous content, and keeps what the user sees as the file: its mode, its other names and its
// owners. A file that belongs to us alone is replaced by a temporary file renamed over it; one
// with several names or other owners is rewritten in place after a backup of its old content,
// ".name~" beside it (or ".name~2", ".name~3"... when that name is taken), removed once the new
// content is on the disk. A save that fails while rewriting leaves the backup for the user. Only
// a regular file or a new name is written: a device or a pipe is refused. Temporary files that
// killed saves left beside the file are removed first. Tells why it failed; empty when it did not.
std::error_code SaveFileContent(const std::filesystem::path& name,
                                const std::vector<uint8_t>& bytes);

// Refuses a name (links followed) that stands for a folder, a device or a pipe; a regular file
// or a new name may be written.
std::error_code RefuseIrregularTarget(const std::filesystem::path& name);

// Why a save failed, in words for the user (a full disk, no permission, a read-only disk...).
std::string SaveFailureText(const std::error_code& why);

// Every byte of the file; none when it cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Writes bytes to a temporary file beside path, has it on the disk and renames it over path: a
// crash leaves either the previous file or the new one whole, and at worst a temporary beside.
std::error_code ReplaceFileByRename(const std::filesystem::path& path,
                                    const std::vector<uint8_t>& bytes,
                                    std::filesystem::perms permissions);
