#include "core/FileSaving.h"

#include "core/DurableFile.h"
#include "core/SaveMethod.h"

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

// The file a link leads to: saving replaces that file and keeps the link.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, error); ++hops) {
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Short, whatever the target's name, so that a name near the length limit can still be saved.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFF;
    return target.parent_path() /
           (".~trelindo" + std::to_string(stamp) + "-" + std::to_string(counter++) + ".tmp");
}

// Named after the target so that the user finds it. A long name is cut at a character's start,
// so that the backup's name still fits the 255 bytes a name may have. A backup left by an
// earlier failed save may be the only good copy, so it is never reused.
std::optional<std::filesystem::path> FreeBackupNameBeside(const std::filesystem::path& target) {
    constexpr size_t LongestStem = 240;
    std::u8string stem = target.filename().u8string();
    if (stem.size() > LongestStem) {
        size_t end = LongestStem;
        while (end > 0 && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) {
            --end;
        }
        stem.resize(end);
    }
    for (int number = 1; number <= 100; ++number) {
        const std::string suffix = number == 1 ? "~" : "~" + std::to_string(number);
        const std::filesystem::path candidate =
            target.parent_path() / (u8"." + stem + std::u8string(suffix.begin(), suffix.end()));
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    std::array<char, 1 << 16> piece{};
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + in.gcount());
    }
    return in.bad() ? std::nullopt : std::optional(std::move(bytes));
}

bool ReplaceByRename(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                     std::filesystem::perms permissions) {
    const std::filesystem::path temporary = TemporaryNameBeside(path);
    if (!WriteNewFileDurably(temporary, bytes, permissions)) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // Saved only once the rename itself is on the disk.
    return SyncFolder(path.parent_path());
}

bool WriteInPlace(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                  std::filesystem::perms permissions) {
    const std::optional<std::vector<uint8_t>> previous = ReadWhole(path);
    const std::optional<std::filesystem::path> backup = FreeBackupNameBeside(path);
    if (!previous || !backup || !WriteNewFileDurably(*backup, *previous, permissions)) {
        return false;
    }
    std::error_code error;
    // The target is emptied only once the backup is sure to be found after a crash.
    if (!SyncFolder(path.parent_path())) {
        std::filesystem::remove(*backup, error);
        return false;
    }
    if (!OverwriteFileDurably(path, bytes)) {
        return false;
    }
    std::filesystem::remove(*backup, error);
    return true;
}

} // namespace

bool SaveFileContent(const std::filesystem::path& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = FollowLinks(name);
    std::error_code error;
    auto permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    const auto previous = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(previous)) {
        if (std::filesystem::is_directory(previous)) {
            return false;
        }
        permissions = previous.permissions();
    }
    const bool inPlace =
        ChooseSaveMethod(DescribeExistingFile(path), OwnersOfNewFileIn(path.parent_path())) ==
        SaveMethod::WriteInPlace;
    return inPlace ? WriteInPlace(path, bytes, permissions)
                   : ReplaceByRename(path, bytes, permissions);
}
