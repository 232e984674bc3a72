/*
 * Names and sweeps the temporary files a save writes beside its target before renaming them over
 * it. TemporaryNameBeside builds each name from the fixed prefix, a clock stamp, a dash, a
 * process-wide counter and the suffix. RemoveStaleTemporariesBeside deletes only entries whose
 * names parse back into exactly that shape and that are regular files of the effective user,
 * unchanged for at least a minute.
 */
#include "core/TemporaryFiles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prefix = ".~trelindo";
constexpr std::string_view Suffix = ".tmp";
constexpr std::time_t StaleAfterSeconds = 60;

bool AllDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Exactly the names TemporaryNameBeside gives: the prefix, digits, '-', digits, the suffix.
bool IsTemporaryName(std::string_view name) {
    if (!name.starts_with(Prefix) || !name.ends_with(Suffix)) {
        return false;
    }
    // The prefix and suffix share no overlapping characters, so a name matching both is at least
    // their combined length and the subtraction cannot wrap; e.g. ".~trelindo123-4.tmp" leaves
    // "123-4".
    name = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    const size_t dash = name.find('-');
    return dash != std::string_view::npos && AllDigits(name.substr(0, dash)) &&
           AllDigits(name.substr(dash + 1));
}

bool IsStaleFileOfOurs(const std::filesystem::path& path) {
    // lstat does not follow symbolic links, so a link with a matching name is not a regular file
    // here and is kept.
    struct stat file {};
    return ::lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
           file.st_uid == ::geteuid() && std::time(nullptr) - file.st_mtime >= StaleAfterSeconds;
}

} // namespace

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    // Masked to 24 bits, the stamp has at most eight digits, so the whole name stays within 33
    // characters whatever the counter holds.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFF;
    return target.parent_path() / (std::string(Prefix) + std::to_string(stamp) + "-" +
                                   std::to_string(counter++) + std::string(Suffix));
}

void RemoveStaleTemporariesBeside(const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    // An unreadable folder or a failed step ends the sweep quietly; a file that cannot be removed
    // is left where it is.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        if (IsTemporaryName(path.filename().string()) && IsStaleFileOfOurs(path)) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
}
