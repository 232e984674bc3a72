/*
 * Checks FileStamp. TakeFileStamp records a file's state, and ChangeOnDiskSince compares the path
 * against that record. It reports no change, changed content, a different file with the same
 * bytes, or nothing usable at the path. Each case starts from a fresh four-byte file in its own
 * folder.
 */
#include "core/FileStamp.h"

#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(FileStampTest, TellsHowTheFileChangedSinceItWasStamped) {
    const struct {
        const char* what;
        std::function<void(const ScratchFolder&, const fs::path&)> meanwhile;
        DiskChange expected;
    } cases[] = {
        {"left alone", [](const ScratchFolder&, const fs::path&) {}, DiskChange::None},
        {"touched, same bytes",
         [](const ScratchFolder&, const fs::path& file) {
             // A later modification time over the same bytes still gives None, so a new time alone
             // does not count as a change.
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
         },
         DiskChange::None},
        {"rewritten in place, same length",
         [](const ScratchFolder&, const fs::path& file) {
             // Opening with both in and out does not truncate, so "B" overwrites only the first
             // byte and the length stays four.
             std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << "B";
         },
         DiskChange::ContentChanged},
        {"grown",
         [](const ScratchFolder&, const fs::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::app) << "more";
         },
         DiskChange::ContentChanged},
        {"replaced by another file with the same bytes",
         [](const ScratchFolder& folder, const fs::path& file) {
             // The new file carries the same four bytes but is a different file, so only its
             // identity tells it apart.
             fs::rename(folder.Write("new.alg", "AAAA"), file);
         },
         DiskChange::Replaced},
        {"removed", [](const ScratchFolder&, const fs::path& file) { fs::remove(file); },
         DiskChange::Removed},
        {"a folder in its place",
         [](const ScratchFolder&, const fs::path& file) {
             fs::remove(file);
             // A directory at the path counts the same as no file at all.
             fs::create_directory(file);
         },
         DiskChange::Removed},
    };
    for (const auto& c : cases) {
        const ScratchFolder folder;
        const fs::path file = folder.Write("schemat.alg", "AAAA");
        const std::optional<FileStamp> stamp = TakeFileStamp(file);
        ASSERT_TRUE(stamp) << c.what;
        c.meanwhile(folder, file);
        EXPECT_EQ(ChangeOnDiskSince(*stamp, file), c.expected) << c.what;
    }
}

TEST(FileStampTest, NoStampForAMissingFile) {
    const ScratchFolder folder;
    EXPECT_FALSE(TakeFileStamp(folder.Path / "brak.alg"));
}

} // namespace
