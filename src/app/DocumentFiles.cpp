/*
 * Tracks the document list's file names against a registry of files that other running copies hold
 * open, and keeps a stamp of each file as last read or written here. Only absolute paths count as
 * files, so placeholder names never reach the registry or the stamps. The registry may be null;
 * then nothing is shared, but stamps still work.
 */
#include "app/DocumentFiles.h"

#include "core/OpenFileRegistry.h"
#include "core/Utf8Path.h"

namespace {

bool IsFileName(const std::string& name) {
    return PathFromUtf8(name).is_absolute();
}

} // namespace

bool DocumentFiles::OpenElsewhere(const std::string& name) const {
    return Registry && IsFileName(name) && Registry->IsOpenElsewhere(PathFromUtf8(name));
}

void DocumentFiles::Listed(const std::string& name) {
    if (Registry && IsFileName(name)) {
        Registry->Opened(PathFromUtf8(name));
    }
}

void DocumentFiles::Unlisted(const std::string& name) {
    if (Registry && IsFileName(name)) {
        Registry->Closed(PathFromUtf8(name));
    }
    // The stamp is dropped with or without a registry, so a name that comes back into the list is
    // never compared with an old reading.
    Stamps.erase(name);
}

void DocumentFiles::Stamp(const std::string& name) {
    if (!IsFileName(name)) {
        return;
    }
    // When no stamp can be taken, the name is left with none, and ChangedOnDisk then reports false
    // for it.
    if (const std::optional<FileStamp> stamp = TakeFileStamp(PathFromUtf8(name))) {
        Stamps[name] = *stamp;
    } else {
        Stamps.erase(name);
    }
}

std::optional<FileStamp> DocumentFiles::StampOf(const std::string& name) const {
    const auto found = Stamps.find(name);
    return found == Stamps.end() ? std::nullopt : std::optional<FileStamp>(found->second);
}

// A name that has no stamp never counts as changed.
bool DocumentFiles::ChangedOnDisk(const std::string& name) const {
    const auto found = Stamps.find(name);
    return found != Stamps.end() &&
           ChangeOnDiskSince(found->second, PathFromUtf8(name)) != DiskChange::None;
}
