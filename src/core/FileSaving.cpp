/*
 * Saves bytes under a name in one of two ways, chosen by ChooseSaveMethod. Either the bytes go
 * into a new temporary file beside the target, which is then renamed over it, or the old content
 * is first copied to a backup beside the file, which is then overwritten in place and keeps being
 * the same file. SaveFileContent first follows links, so that the link stays, and refuses targets
 * that are not regular files. It carries the existing file's permissions over, or uses rw-r--r--
 * for a new file. Every write and rename is synced before the next step. SaveFailureText turns the
 * reasons into Polish text for the user.
 */
#include "core/FileSaving.h"

#include "core/DurableFile.h"
#include "core/SaveMethod.h"
#include "core/TemporaryFiles.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

// The file a link leads to: saving replaces that file and keeps the link.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    std::error_code error;
    // An error ends the walk with the path reached so far. The 40-hop limit ends a loop of links.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, error); ++hops) {
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        // A relative link is resolved against the folder that holds the link.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Named after the target so that the user finds it. A long name is cut at a character's start,
// so that the backup's name still fits the 255 bytes a name may have. A backup left by an
// earlier failed save may be the only good copy, so it is never reused.
std::optional<std::filesystem::path> FreeBackupNameBeside(const std::filesystem::path& target) {
    // 240 bytes, plus the leading dot and a suffix of at most "~100", gives 245, within the
    // 255-byte limit.
    constexpr size_t LongestStem = 240;
    std::u8string stem = target.filename().u8string();
    if (stem.size() > LongestStem) {
        size_t end = LongestStem;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the lead
        // byte of that character.
        while (end > 0 && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) {
            --end;
        }
        stem.resize(end);
    }
    for (int number = 1; number <= 100; ++number) {
        // Tried in order: .name~, .name~2 and so on up to .name~100.
        const std::string suffix = number == 1 ? "~" : "~" + std::to_string(number);
        const std::filesystem::path candidate =
            target.parent_path() / (u8"." + stem + std::u8string(suffix.begin(), suffix.end()));
        std::error_code error;
        // symlink_status, so that even a dangling link counts as a name already taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::error_code WriteInPlace(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                             std::filesystem::perms permissions) {
    // The old content is read whole before anything is written; an unreadable file is reported as
    // permission_denied.
    const std::optional<std::vector<uint8_t>> previous = ReadWholeFile(path);
    if (!previous) {
        return std::make_error_code(std::errc::permission_denied);
    }
    const std::optional<std::filesystem::path> backup = FreeBackupNameBeside(path);
    if (!backup) {
        // All 100 names taken; SaveFailureText shows this as having no free name for a backup.
        return std::make_error_code(std::errc::file_exists);
    }
    // The backup gets the target's own permissions.
    if (const std::error_code why = WriteNewFileDurably(*backup, *previous, permissions)) {
        return why;
    }
    std::error_code ignored;
    // The target is emptied only once the backup is sure to be found after a crash.
    if (const std::error_code why = SyncFolder(path.parent_path())) {
        std::filesystem::remove(*backup, ignored);
        return why;
    }
    // When this fails, the backup stays behind with the old content.
    if (const std::error_code why = OverwriteFileDurably(path, bytes)) {
        return why;
    }
    std::filesystem::remove(*backup, ignored);
    return {};
}

} // namespace

// Reads in 64 KiB pieces until the end. A final partial piece is still appended through gcount.
// Only a bad() stream, not an ordinary end of file, gives none.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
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

std::error_code ReplaceFileByRename(const std::filesystem::path& path,
                                    const std::vector<uint8_t>& bytes,
                                    std::filesystem::perms permissions) {
    // Beside the target, so that the rename stays within one folder.
    const std::filesystem::path temporary = TemporaryNameBeside(path);
    if (const std::error_code why = WriteNewFileDurably(temporary, bytes, permissions)) {
        return why;
    }
    std::error_code why;
    // On POSIX a rename replaces the target in one step, so the name never shows a half-written
    // file.
    std::filesystem::rename(temporary, path, why);
    if (why) {
        std::error_code ignored;
        // The temporary file is removed when the rename fails, so no copy is left beside the
        // target.
        std::filesystem::remove(temporary, ignored);
        return why;
    }
    // Saved only once the rename itself is on the disk.
    return SyncFolder(path.parent_path());
}

std::error_code RefuseIrregularTarget(const std::filesystem::path& name) {
    std::error_code error;
    // status follows links. A failed check, or a missing target, gives no refusal, so a new file
    // may be made.
    const auto target = std::filesystem::status(name, error);
    if (error || !std::filesystem::exists(target) || std::filesystem::is_regular_file(target)) {
        return {};
    }
    return std::make_error_code(std::filesystem::is_directory(target)
                                    ? std::errc::is_a_directory
                                    : std::errc::operation_not_supported);
}

std::error_code SaveFileContent(const std::filesystem::path& name,
                                const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = FollowLinks(name);
    // Before the save, as their room on the disk may be what it needs.
    RemoveStaleTemporariesBeside(path);
    // A device or a pipe would be replaced by a plain file in its folder.
    if (const std::error_code refused = RefuseIrregularTarget(path)) {
        return refused;
    }
    std::error_code error;
    // rw-r--r--, used only when no file exists yet.
    auto permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read | std::filesystem::perms::others_read;
    const auto previous = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(previous)) {
        // The existing file's mode is kept, so that the saved file keeps the old permissions.
        permissions = previous.permissions();
    }
    // The choice rests on the existing file's owners and link count, and on who would own a new
    // file in that folder.
    const bool inPlace =
        ChooseSaveMethod(DescribeExistingFile(path), OwnersOfNewFileIn(path.parent_path())) ==
        SaveMethod::WriteInPlace;
    return inPlace ? WriteInPlace(path, bytes, permissions)
                   : ReplaceFileByRename(path, bytes, permissions);
}

std::string SaveFailureText(const std::error_code& why) {
    // Codes from other categories already carry their own message.
    if (why.category() != std::generic_category() && why.category() != std::system_category()) {
        return why.message();
    }
    const struct {
        std::errc Error;
        const char* Text;
    } texts[] = {
        {std::errc::no_space_on_device, "brak miejsca na dysku"},
        {std::errc::read_only_file_system, "dysk jest tylko do odczytu"},
        {std::errc::permission_denied, "brak uprawnień do zapisu"},
        {std::errc::operation_not_permitted, "brak uprawnień do zapisu"},
        {std::errc::no_such_file_or_directory, "folder nie istnieje"},
        {std::errc::not_a_directory, "folder nie istnieje"},
        {std::errc::is_a_directory, "to jest folder"},
        {std::errc::operation_not_supported, "to nie jest zwykły plik"},
        {std::errc::filename_too_long, "nazwa jest za długa"},
        {std::errc::file_too_large, "plik jest za duży"},
        {std::errc::io_error, "błąd odczytu lub zapisu dysku"},
        {std::errc::file_exists, "nie ma wolnej nazwy na kopię zapasową"},
        {std::errc::text_file_busy, "plik jest używany przez inny program"},
        {std::errc::device_or_resource_busy, "plik jest używany przez inny program"},
    };
    for (const auto& entry : texts) {
        // Comparing an error_code with an errc goes through the code's portable condition, so
        // system and generic codes both match.
        if (why == entry.Error) {
            return entry.Text;
        }
    }
#ifdef EDQUOT
    // Only where the platform defines a disk-quota error.
    if (why.value() == EDQUOT) {
        return "przekroczony przydział miejsca na dysku";
    }
#endif
    return why.message();
}
