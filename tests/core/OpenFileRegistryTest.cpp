/*
 * Checks OpenFileRegistry across two ProgramInstance registrations that share one state folder.
 * One instance marks a file open, and the other asks IsOpenElsewhere. Markers in the "otwarte"
 * subfolder carry this state between them. Opens are counted per file, and destroying a registry
 * releases its files. Markers of instances no longer running are ignored and deleted. A marker's
 * content, not only its name, must match the file.
 */
#include "core/OpenFileRegistry.h"

#include "ScratchFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Two running copies of the program sharing one state folder, and a flowchart on the disk.
struct TwoInstances {
    // Members initialize in declaration order, so Folder exists before State, File and both
    // registrations use its path.
    const ScratchFolder Folder;
    const fs::path State = Folder.Path / "stan";
    const fs::path File = Folder.Write("schemat.alg", "AAAA");
    const std::unique_ptr<ProgramInstance> First = ProgramInstance::Register(State);
    const std::unique_ptr<ProgramInstance> Second = ProgramInstance::Register(State);

    // Takes the first directory entry, so this is only meaningful while exactly one marker exists.
    fs::path OnlyMarker() const { return fs::directory_iterator(State / "otwarte")->path(); }
};

TEST(OpenFileRegistryTest, TellsAFileOpenInAnotherRunningInstance) {
    const TwoInstances two;
    fs::create_symlink(two.File, two.Folder.Path / "link.alg");
    fs::create_directory(two.Folder.Path / "sub");
    // The same file spelled three ways: plainly, through "sub/.." and through a symlink. Each
    // spelling must resolve to that one file.
    const fs::path spellings[] = {two.File, two.Folder.Path / "sub" / ".." / "schemat.alg",
                                  two.Folder.Path / "link.alg"};
    OpenFileRegistry first(*two.First);
    const OpenFileRegistry second(*two.Second);
    first.Opened(two.File);
    for (const fs::path& spelling : spellings) {
        EXPECT_TRUE(second.IsOpenElsewhere(spelling)) << spelling;
        EXPECT_FALSE(first.IsOpenElsewhere(spelling)) << spelling;
    }
    EXPECT_FALSE(second.IsOpenElsewhere(two.Folder.Write("inny.alg", "B")));
    first.Closed(two.File);
    EXPECT_FALSE(second.IsOpenElsewhere(two.File));
}

TEST(OpenFileRegistryTest, AFileStaysOpenUntilItsLastCloseOrTheExit) {
    const TwoInstances two;
    const OpenFileRegistry second(*two.Second);
    {
        OpenFileRegistry first(*two.First);
        first.Opened(two.File);
        first.Opened(two.File);
        first.Closed(two.File);
        EXPECT_TRUE(second.IsOpenElsewhere(two.File));
    }
    EXPECT_FALSE(second.IsOpenElsewhere(two.File));
}

TEST(OpenFileRegistryTest, ADeadInstancesMarkerIsIgnoredAndCleared) {
    const TwoInstances two;
    const OpenFileRegistry second(*two.Second);
    fs::path stale;
    {
        OpenFileRegistry first(*two.First);
        first.Opened(two.File);
        // What a copy killed with the file open leaves behind.
        const fs::path marker = two.OnlyMarker();
        // Keeps the first 17 characters of the marker name and replaces the rest with an id that
        // no running instance holds.
        stale = marker.parent_path() /
                (marker.filename().string().substr(0, 17) + "p1-0000000000000000");
        fs::copy_file(marker, stale);
    }
    EXPECT_FALSE(second.IsOpenElsewhere(two.File));
    EXPECT_FALSE(fs::exists(stale));
}

TEST(OpenFileRegistryTest, AnotherPathWithTheSameHashIsNotTheFile) {
    const TwoInstances two;
    const OpenFileRegistry second(*two.Second);
    OpenFileRegistry first(*two.First);
    first.Opened(two.File);
    const fs::path marker = two.OnlyMarker();
    first.Closed(two.File);
    // Recreates the marker under its old name with a different path inside.
    std::ofstream(marker) << "/inny/schemat.alg";
    EXPECT_FALSE(second.IsOpenElsewhere(two.File));
}

} // namespace
