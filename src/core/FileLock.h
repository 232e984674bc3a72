#pragma once

#include <filesystem>
#include <optional>

// A lock on a file that the system lets go of when its holder ends, however it ends, so that a
// lock left free tells that its holder died. Another holder in the same process counts as
// another holder.
class FileLock {
public:
    // Creates path when it is missing and locks it; none when someone else holds it or it
    // cannot be made.
    static std::optional<FileLock> Take(const std::filesystem::path& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : Descriptor(descriptor) {}

    int Descriptor = -1;
};

// Whether someone holds the lock on path; a missing file is held by no one.
bool IsFileLockHeld(const std::filesystem::path& path);
