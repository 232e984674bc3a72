/*
 * Keeps recovery copies of open documents in the instance's state folder, one file per instance id
 * and document key, and finds copies that dead instances left behind. Write replaces a copy by
 * renaming, with owner-only permissions. ListOrphans first clears leftovers, then loads each dead
 * instance's copies, sorts the readable ones by time and moves unreadable ones into a damaged
 * folder. Adopt claims a copy by renaming it to this instance's name before loading it.
 */
#include "core/RecoveryStore.h"

#include "core/AlgFile.h"
#include "core/FileSaving.h"
#include "core/TemporaryFiles.h"

#include <algorithm>

namespace {

constexpr const char* CopySuffix = ".kopia";
constexpr const char* DamagedFolder = "uszkodzone";

// The instance's id is what comes before the document's key.
std::optional<std::string> InstanceOfCopy(const std::filesystem::path& file) {
    if (file.extension() != CopySuffix) {
        return std::nullopt;
    }
    const std::string stem = file.stem().string();
    // rfind takes the last dash because the id itself holds dashes: "p12-ab34-7.kopia" gives
    // "p12-ab34". A leading dash, or no dash at all, gives no instance.
    const size_t dash = stem.rfind('-');
    return dash == std::string::npos || dash == 0 ? std::nullopt
                                                  : std::optional(stem.substr(0, dash));
}

std::optional<RecoveryCopyContent> Load(const std::filesystem::path& file) {
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file);
    std::optional<RecoveryCopyContent> copy =
        bytes ? DecodeRecoveryCopy(*bytes) : std::optional<RecoveryCopyContent>();
    Flowchart chart;
    // A copy is loadable only when its flowchart bytes also decode as an .alg file; the decoded
    // chart itself is thrown away.
    if (!copy || DecodeAlgBytes(copy->Chart, chart) != AlgFileStatus::Ok) {
        return std::nullopt;
    }
    return copy;
}

// A name in the damaged folder that no earlier damaged copy has.
std::filesystem::path PlaceAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = file.parent_path() / DamagedFolder;
    std::error_code error;
    std::filesystem::create_directories(aside, error);
    std::filesystem::path target = aside / file.filename();
    // If "x.kopia" is taken, the loop tries "x-2.kopia", then "x-3.kopia" and so on; an error from
    // exists ends the loop.
    for (int number = 2; std::filesystem::exists(target, error); ++number) {
        target = aside / (file.stem().string() + "-" + std::to_string(number) + CopySuffix);
    }
    std::filesystem::rename(file, target, error);
    // When the rename fails, the copy stays where it was and that path is returned.
    return error ? file : target;
}

} // namespace

std::filesystem::path RecoveryStore::CopyFile(uint64_t documentKey) const {
    return Instance.Folder() / (Instance.Id() + "-" + std::to_string(documentKey) + CopySuffix);
}

std::error_code RecoveryStore::Write(uint64_t documentKey, const RecoveryCopyContent& copy) const {
    std::error_code why;
    std::filesystem::create_directories(Instance.Folder(), why);
    if (why) {
        return why;
    }
    // Only the user may read the work in it.
    return ReplaceFileByRename(CopyFile(documentKey), EncodeRecoveryCopy(copy),
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::owner_write);
}

void RecoveryStore::Remove(uint64_t documentKey) const {
    std::error_code ignored;
    std::filesystem::remove(CopyFile(documentKey), ignored);
}

std::vector<FoundRecoveryCopy> RecoveryStore::ListOrphans() const {
    const std::filesystem::path& folder = Instance.Folder();
    // Leftover temporaries and the lock files of dead instances are cleared before the scan.
    RemoveStaleTemporariesBeside(folder / CopySuffix);
    ForgetDeadInstances(folder);
    std::vector<FoundRecoveryCopy> loaded;
    std::vector<FoundRecoveryCopy> damaged;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<std::string> instance = InstanceOfCopy(entry->path());
        // Skips this instance's own copies, copies of instances still running, and anything that
        // is not a regular file.
        if (!instance || *instance == Instance.Id() || IsInstanceRunning(folder, *instance) ||
            !entry->is_regular_file()) {
            continue;
        }
        if (std::optional<RecoveryCopyContent> content = Load(entry->path())) {
            loaded.push_back({entry->path(), *instance, std::move(content)});
        } else {
            damaged.push_back({entry->path(), *instance, std::nullopt});
        }
    }
    // Sorted oldest first by Taken; the damaged copies have no content and are appended after,
    // unsorted.
    std::ranges::sort(loaded, {},
                      [](const FoundRecoveryCopy& copy) { return copy.Content->Taken; });
    for (FoundRecoveryCopy& copy : damaged) {
        copy.File = PlaceAside(copy.File);
        loaded.push_back(std::move(copy));
    }
    return loaded;
}

std::optional<RecoveryCopyContent> RecoveryStore::Adopt(const FoundRecoveryCopy& copy,
                                                        uint64_t documentKey) const {
    // The rename is what claims it: of two instances offering the same copy, one wins.
    const std::filesystem::path own = CopyFile(documentKey);
    std::error_code error;
    // If another instance renamed the copy first, the source is gone, the rename fails and none is
    // returned.
    std::filesystem::rename(copy.File, own, error);
    return error ? std::nullopt : Load(own);
}

void RecoveryStore::Discard(const FoundRecoveryCopy& copy) {
    std::error_code ignored;
    std::filesystem::remove(copy.File, ignored);
}
