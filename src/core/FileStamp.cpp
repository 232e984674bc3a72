/*
 * Records a file's size, write time, identity and content hash, and later compares a fresh reading
 * with that record. ChangeOnDiskSince takes a new stamp through TakeFileStamp and checks identity
 * before content, so a file renamed over the name counts as replaced even when its bytes match.
 * The write time is stored but is not compared.
 */
#include "core/FileStamp.h"

#include "core/ContentHash.h"
#include "core/FileSaving.h"

#include <string_view>
#include <vector>

std::optional<FileStamp> TakeFileStamp(const std::filesystem::path& path) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    // An identity that cannot be read does not fail the stamp: it becomes a default FileIdentity
    // below.
    const std::optional<FileIdentity> identity = IdentifyFile(path);
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    if (error || !bytes) {
        return std::nullopt;
    }
    return FileStamp{
        .Size = bytes->size(),
        .Modified = static_cast<int64_t>(modified.time_since_epoch().count()),
        .Identity = identity.value_or(FileIdentity{}),
        .Hash = ContentHash(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())),
    };
}

DiskChange ChangeOnDiskSince(const FileStamp& then, const std::filesystem::path& path) {
    const std::optional<FileStamp> now = TakeFileStamp(path);
    if (!now) {
        return DiskChange::Removed;
    }
    if (now->Identity != then.Identity) {
        return DiskChange::Replaced;
    }
    return now->Size != then.Size || now->Hash != then.Hash ? DiskChange::ContentChanged
                                                            : DiskChange::None;
}
