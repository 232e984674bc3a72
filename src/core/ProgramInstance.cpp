/*
 * Registers a running copy of the program by holding a lock on a file named after a fresh id in
 * the state folder's "instancje". Other instances test that lock to tell a running copy from a
 * dead one. The lock file is removed when the instance is destroyed, and ForgetDeadInstances
 * removes the lock files no one holds.
 */
#include "core/ProgramInstance.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

constexpr const char* LockSuffix = ".lock";

std::filesystem::path InstancesFolder(const std::filesystem::path& folder) {
    return folder / "instancje";
}

// The process number alone would come back after a restart of the machine.
std::string NewId() {
    std::random_device random;
    // Two draws fill the upper and lower halves of the 64-bit salt.
    const uint64_t salt = (static_cast<uint64_t>(random()) << 32) | random();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(salt));
    // The id is "p", the process number, a dash and sixteen hex digits, such as p1234- followed by
    // the digits: letters, digits and '-' only.
    return "p" + std::to_string(::getpid()) + "-" + hex;
}

} // namespace

std::unique_ptr<ProgramInstance> ProgramInstance::Register(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(InstancesFolder(folder), error);
    const std::string id = NewId();
    const std::filesystem::path lockFile = InstancesFolder(folder) / (id + LockSuffix);
    // Locked under another name first: a lock file seen free is then always a dead one, never
    // one whose instance has not taken it yet.
    const std::filesystem::path starting = InstancesFolder(folder) / (id + ".zaczyna");
    std::optional<FileLock> lock = FileLock::Take(starting);
    if (!lock) {
        return nullptr;
    }
    std::filesystem::rename(starting, lockFile, error);
    // When the rename fails, the starting file is removed and no instance is registered.
    if (error) {
        std::filesystem::remove(starting, error);
        return nullptr;
    }
    return std::unique_ptr<ProgramInstance>(new ProgramInstance(folder, id, std::move(*lock)));
}

ProgramInstance::~ProgramInstance() {
    std::error_code ignored;
    std::filesystem::remove(InstancesFolder(StateFolder) / (OwnId + LockSuffix), ignored);
}

bool IsInstanceRunning(const std::filesystem::path& folder, const std::string& id) {
    return IsFileLockHeld(InstancesFolder(folder) / (id + LockSuffix));
}

void ForgetDeadInstances(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(InstancesFolder(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        // Only names ending in ".lock" are considered, so a ".zaczyna" file of an instance still
        // starting is never removed here.
        if (path.extension() == LockSuffix && !IsFileLockHeld(path)) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
}
