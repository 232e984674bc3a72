/*
 * Checks RecoveryStore. Each registered instance writes copies into the state folder, named by its
 * id and a document number. Another instance lists a copy as an orphan only once the copy's writer
 * is no longer running. Copies that fail to decode are moved into "uszkodzone" and reported
 * without content. Files left by an unfinished write are ignored. Adopt hands an orphan to a new
 * owner under a new document number.
 */
#include "core/RecoveryStore.h"

#include "ScratchFolder.h"
#include "core/AlgFile.h"
#include "core/TemporaryFiles.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using std::chrono::sys_seconds;

// A flowchart's bytes that tell by their length which one it was.
std::vector<uint8_t> ChartOf(int blocks) {
    // The encoded bytes of a chart of empty blocks, whose length tells the block count.
    Flowchart chart;
    for (int i = 0; i < blocks; ++i) {
        chart.Append();
    }
    return EncodeAlgBytes(chart);
}

RecoveryCopyContent Unnamed(const std::string& title, int blocks, int64_t taken) {
    RecoveryCopyContent copy;
    copy.UnnamedTitle = title;
    copy.Taken = sys_seconds(std::chrono::seconds(taken));
    copy.Chart = ChartOf(blocks);
    return copy;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecoveryStoreTest, OffersACopyOnlyOnceItsInstanceDied) {
    const ScratchFolder folder;
    auto writer = ProgramInstance::Register(folder.Path);
    const auto reader = ProgramInstance::Register(folder.Path);
    ASSERT_TRUE(writer && reader);
    ASSERT_NE(writer->Id(), reader->Id());
    RecoveryCopyContent copy = Unnamed("", 3, 1700000000);
    copy.DocumentPath = "/home/ala/zadania/pętla.alg";
    // Write yields a false value on success, so each ASSERT_FALSE checks that the write went
    // through.
    ASSERT_FALSE(RecoveryStore(*writer).Write(7, copy));

    EXPECT_TRUE(IsInstanceRunning(folder.Path, writer->Id()));
    // While the writer is alive, its copy is not an orphan.
    EXPECT_TRUE(RecoveryStore(*reader).ListOrphans().empty());

    const std::string writerId = writer->Id();
    // Dropping the registration is what makes the writer dead, and the same copy is then offered.
    writer.reset();
    EXPECT_FALSE(IsInstanceRunning(folder.Path, writerId));
    const std::vector<FoundRecoveryCopy> found = RecoveryStore(*reader).ListOrphans();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].InstanceId, writerId);
    EXPECT_EQ(found[0].Content, copy);
}

TEST(RecoveryStoreTest, ARemovedCopyIsNotOffered) {
    const ScratchFolder folder;
    auto writer = ProgramInstance::Register(folder.Path);
    const auto reader = ProgramInstance::Register(folder.Path);
    ASSERT_FALSE(RecoveryStore(*writer).Write(1, Unnamed("Bez nazwy", 1, 10)));
    // Remove takes the document number the copy was written under.
    RecoveryStore(*writer).Remove(1);
    writer.reset();
    EXPECT_TRUE(RecoveryStore(*reader).ListOrphans().empty());
}

TEST(RecoveryStoreTest, ACrashBeforeTheRenameLeavesThePreviousCopy) {
    const ScratchFolder folder;
    auto writer = ProgramInstance::Register(folder.Path);
    const auto reader = ProgramInstance::Register(folder.Path);
    const RecoveryStore store(*writer);
    ASSERT_FALSE(store.Write(1, Unnamed("Bez nazwy", 1, 10)));
    // A second Write under the same number replaces the first copy.
    ASSERT_FALSE(store.Write(1, Unnamed("Bez nazwy", 2, 20)));
    // The next copy written beside, whole or cut short, and never renamed.
    const std::vector<uint8_t> next = EncodeRecoveryCopy(Unnamed("Bez nazwy", 3, 30));
    // Two files as an interrupted write would leave them before its rename: one whole and one cut
    // at 20 bytes.
    std::ofstream(TemporaryNameBeside(folder.Path / "kopia"), std::ios::binary)
        .write(reinterpret_cast<const char*>(next.data()),
               static_cast<std::streamsize>(next.size()));
    std::ofstream(TemporaryNameBeside(folder.Path / "kopia"), std::ios::binary)
        .write(reinterpret_cast<const char*>(next.data()), 20);
    writer.reset();

    const std::vector<FoundRecoveryCopy> found = RecoveryStore(*reader).ListOrphans();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_TRUE(found[0].Content);
    // Only the last renamed copy, the one with two blocks, is found.
    EXPECT_EQ(found[0].Content->Chart, ChartOf(2));
    // The leftover temporary files are not taken for damaged copies.
    EXPECT_FALSE(fs::exists(folder.Path / "uszkodzone"));
}

TEST(RecoveryStoreTest, ADamagedCopyIsNamedAndMovedAsideNeverDeleted) {
    const std::string whole = [] {
        const std::vector<uint8_t> bytes = EncodeRecoveryCopy(Unnamed("Bez nazwy", 2, 10));
        return std::string(bytes.begin(), bytes.end());
    }();
    const std::string notAChart = [] {
        // The frame decodes, but "nie" is no flowchart, so this copy also counts as damaged.
        RecoveryCopyContent copy = Unnamed("Bez nazwy", 0, 10);
        copy.Chart = {'n', 'i', 'e'};
        const std::vector<uint8_t> bytes = EncodeRecoveryCopy(copy);
        return std::string(bytes.begin(), bytes.end());
    }();
    // Each case is stored under a dead instance's name. The field case keeps the text through
    // "schemat " and then claims 99999 bytes.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a copy at all", "\x7f"
                              "ELF garbage"},
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() - 5)},
        {"a field longer than the file", whole.substr(0, whole.find("schemat") + 8) + "99999\n"},
        {"no flowchart inside", notAChart},
    };
    for (const auto& c : cases) {
        const ScratchFolder folder;
        const auto reader = ProgramInstance::Register(folder.Path);
        // Named the way instance "p1-dead" would name its document 4, though no such instance is
        // registered.
        const fs::path written = folder.Write("p1-dead-4.kopia", c.bytes);

        const std::vector<FoundRecoveryCopy> found = RecoveryStore(*reader).ListOrphans();
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_FALSE(found[0].Content) << c.what;
        // The reported id is the file name without its trailing document number.
        EXPECT_EQ(found[0].InstanceId, "p1-dead") << c.what;
        EXPECT_EQ(found[0].File, folder.Path / "uszkodzone" / "p1-dead-4.kopia") << c.what;
        // The file is moved with its bytes unchanged, and its original path is gone.
        EXPECT_EQ(ReadText(found[0].File), c.bytes) << c.what;
        EXPECT_FALSE(fs::exists(written)) << c.what;
        // Once moved aside, the copy is not offered again.
        EXPECT_TRUE(RecoveryStore(*reader).ListOrphans().empty()) << c.what;
    }
}

TEST(RecoveryStoreTest, TwoUnnamedDocumentsOfTwoInstancesAreTwoCopies) {
    const ScratchFolder folder;
    auto first = ProgramInstance::Register(folder.Path);
    auto second = ProgramInstance::Register(folder.Path);
    const auto reader = ProgramInstance::Register(folder.Path);
    // Both documents are the first unnamed one of their window.
    ASSERT_FALSE(RecoveryStore(*second).Write(1, Unnamed("Bez nazwy", 2, 200)));
    ASSERT_FALSE(RecoveryStore(*first).Write(1, Unnamed("Bez nazwy", 1, 100)));
    const std::string firstId = first->Id();
    const std::string secondId = second->Id();
    first.reset();
    second.reset();

    const std::vector<FoundRecoveryCopy> found = RecoveryStore(*reader).ListOrphans();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].InstanceId, firstId);
    EXPECT_EQ(found[0].Content, Unnamed("Bez nazwy", 1, 100));
    EXPECT_EQ(found[1].InstanceId, secondId);
    EXPECT_EQ(found[1].Content, Unnamed("Bez nazwy", 2, 200));
}

TEST(RecoveryStoreTest, AnAdoptedCopyBelongsToTheInstanceThatTookIt) {
    const ScratchFolder folder;
    auto writer = ProgramInstance::Register(folder.Path);
    const auto taker = ProgramInstance::Register(folder.Path);
    const auto other = ProgramInstance::Register(folder.Path);
    ASSERT_FALSE(RecoveryStore(*writer).Write(1, Unnamed("Bez nazwy", 2, 10)));
    writer.reset();
    const std::vector<FoundRecoveryCopy> seenByTaker = RecoveryStore(*taker).ListOrphans();
    const std::vector<FoundRecoveryCopy> seenByOther = RecoveryStore(*other).ListOrphans();
    ASSERT_EQ(seenByTaker.size(), 1u);
    ASSERT_EQ(seenByOther.size(), 1u);

    // Adopt gives the copy document number 5 under the taker and returns its content.
    EXPECT_EQ(RecoveryStore(*taker).Adopt(seenByTaker[0], 5), Unnamed("Bez nazwy", 2, 10));
    // Once taken, the copy belongs to a running instance, so the other instance's Adopt fails and
    // its list is empty.
    EXPECT_FALSE(RecoveryStore(*other).Adopt(seenByOther[0], 1));
    EXPECT_TRUE(RecoveryStore(*other).ListOrphans().empty());
    // Saved: the adopted copy goes as the taker's own would.
    RecoveryStore(*taker).Remove(5);
    // Remove(5) leaves no file under the taker's id and the new number.
    EXPECT_FALSE(fs::exists(folder.Path / (taker->Id() + "-5.kopia")));
}

TEST(RecoveryStoreTest, ADiscardedCopyIsGone) {
    const ScratchFolder folder;
    auto writer = ProgramInstance::Register(folder.Path);
    const auto reader = ProgramInstance::Register(folder.Path);
    ASSERT_FALSE(RecoveryStore(*writer).Write(1, Unnamed("Bez nazwy", 2, 10)));
    writer.reset();
    const std::vector<FoundRecoveryCopy> found = RecoveryStore(*reader).ListOrphans();
    ASSERT_EQ(found.size(), 1u);
    // Discard needs no instance; it removes the file the found entry names.
    RecoveryStore::Discard(found[0]);
    EXPECT_TRUE(RecoveryStore(*reader).ListOrphans().empty());
}

} // namespace
