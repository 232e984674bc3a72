#pragma once

#include <cstdint>
#include <optional>

// Who a file belongs to, as far as a save can change it.
struct FileOwners {
    uint32_t User = 0;
    uint32_t Group = 0;

    bool operator==(const FileOwners&) const = default;
};

// A file that is already there: its owners and how many names it has.
struct ExistingFile {
    FileOwners Owners;
    uint64_t Links = 1;
};

enum class SaveMethod {
    // A new file renamed over the old one: a crash leaves one or the other whole.
    ReplaceByRename,
    // The file itself rewritten after a backup: its other names and its owners stay.
    WriteInPlace,
};

// existing: the target, none when there is none yet; created: whom a file made beside it
// belongs to. A rename would split a file with several names or hand it over to us.
SaveMethod ChooseSaveMethod(const std::optional<ExistingFile>& existing, const FileOwners& created);
