/*
 * Tracks which files each running instance has open through marker files in a shared folder.
 * Opened and Closed keep a count per path and write or remove this instance's marker only on the
 * first open and the last close. The destructor removes any markers left. IsOpenElsewhere scans
 * for markers carrying the path's hash, skips this instance's own, clears those of dead instances
 * and compares the path stored inside. Every path is made canonical first so that different
 * spellings meet.
 */
#include "core/OpenFileRegistry.h"

#include "core/ContentHash.h"
#include "core/FileSaving.h"

#include <cstdio>
#include <fstream>

namespace {

// One name however the file was reached: through links, "..", or a relative path.
std::string Canonical(const std::filesystem::path& file) {
    std::error_code error;
    // weakly_canonical resolves the part that exists; when it fails, the fallback is an absolute,
    // lexically normalized path with no links resolved.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
    if (error) {
        canonical = std::filesystem::absolute(file, error).lexically_normal();
    }
    return canonical.string();
}

std::string HashText(const std::string& canonical) {
    char hex[17];
    // Sixteen zero-padded hex digits hold any 64-bit hash, and the 17th char is the terminator.
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(ContentHash(canonical)));
    return hex;
}

std::filesystem::path MarkersFolder(const std::filesystem::path& stateFolder) {
    return stateFolder / "otwarte";
}

} // namespace

std::filesystem::path OpenFileRegistry::MarkerFor(const std::string& canonical,
                                                  const std::string& id) const {
    return MarkersFolder(Instance.Folder()) / (HashText(canonical) + "-" + id);
}

OpenFileRegistry::~OpenFileRegistry() {
    for (const auto& [canonical, count] : OpenHere) {
        std::error_code ignored;
        std::filesystem::remove(MarkerFor(canonical, Instance.Id()), ignored);
    }
}

void OpenFileRegistry::Opened(const std::filesystem::path& file) {
    const std::string canonical = Canonical(file);
    // Post-increment: only the step from 0 to 1 writes a marker, and a second opening is only
    // counted.
    if (OpenHere[canonical]++ > 0) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(MarkersFolder(Instance.Folder()), ignored);
    // A marker that could not be written only costs the other windows their warning.
    std::ofstream(MarkerFor(canonical, Instance.Id()), std::ios::binary) << canonical;
}

void OpenFileRegistry::Closed(const std::filesystem::path& file) {
    const std::string canonical = Canonical(file);
    const auto open = OpenHere.find(canonical);
    // A path never opened here is ignored; otherwise the marker goes only when the count reaches
    // zero.
    if (open == OpenHere.end() || --open->second > 0) {
        return;
    }
    OpenHere.erase(open);
    std::error_code ignored;
    std::filesystem::remove(MarkerFor(canonical, Instance.Id()), ignored);
}

bool OpenFileRegistry::IsOpenElsewhere(const std::filesystem::path& file) const {
    const std::string canonical = Canonical(file);
    const std::string prefix = HashText(canonical) + "-";
    const std::filesystem::path folder = MarkersFolder(Instance.Folder());
    bool open = false;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) {
            continue;
        }
        const std::string id = name.substr(prefix.size());
        // This instance's own marker does not count as open elsewhere.
        if (id == Instance.Id()) {
            continue;
        }
        // Markers of an instance whose lock is free are deleted, so later scans no longer meet
        // them.
        if (!IsInstanceRunning(Instance.Folder(), id)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
            continue;
        }
        // The same hash may stand for another path.
        const std::optional<std::vector<uint8_t>> marked = ReadWholeFile(entry->path());
        // The scan goes on after a match so that dead markers further on are still cleared.
        open = open || (marked && std::string(marked->begin(), marked->end()) == canonical);
    }
    return open;
}
