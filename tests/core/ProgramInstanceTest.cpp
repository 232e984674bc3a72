/*
 * Checks FileLock and the instance registry. A lock file can have only one holder at a time, even
 * within a single process. ProgramInstance::Register, IsInstanceRunning and ForgetDeadInstances
 * tell live registrations apart from lock files that no one holds.
 */
#include "core/ProgramInstance.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ProgramInstanceTest, ALockIsRefusedToASecondHolderInTheSameProcessUntilLetGo) {
    const ScratchFolder folder;
    const fs::path file = folder.Path / "zamek";
    EXPECT_FALSE(IsFileLockHeld(file));
    {
        const std::optional<FileLock> first = FileLock::Take(file);
        ASSERT_TRUE(first);
        EXPECT_TRUE(IsFileLockHeld(file));
        EXPECT_FALSE(FileLock::Take(file));
    }
    EXPECT_FALSE(IsFileLockHeld(file));
    EXPECT_TRUE(FileLock::Take(file));
}

TEST(ProgramInstanceTest, OnlyTheRegistrationsOfDeadInstancesAreForgotten) {
    const ScratchFolder folder;
    const auto running = ProgramInstance::Register(folder.Path);
    ASSERT_TRUE(running);
    // What an instance killed while running leaves: its lock file, held by no one.
    const fs::path dead = folder.Write("instancje/p1-0000000000000000.lock", "");

    // An unheld lock file and an id with no file both count as not running.
    EXPECT_FALSE(IsInstanceRunning(folder.Path, "p1-0000000000000000"));
    EXPECT_FALSE(IsInstanceRunning(folder.Path, "p2-never"));
    ForgetDeadInstances(folder.Path);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(IsInstanceRunning(folder.Path, running->Id()));
}

TEST(ProgramInstanceTest, NoInstanceWhereTheStateFolderCannotBe) {
    const ScratchFolder folder;
    // The state folder path is an existing regular file, so registration fails.
    EXPECT_FALSE(ProgramInstance::Register(folder.Write("plik", "")));
}

} // namespace
