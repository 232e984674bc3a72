/*
 * Tests reading and saving flowchart files. A file is four Magic bytes, a 32-bit count written low
 * byte first, and then one fixed-size BlockRecord per block; FileWith builds such files by hand so
 * that count and records can disagree. The fixture gives each process its own folder and makes it
 * writable again before removing it, because some tests take write access away. Reading is checked
 * on short, damaged and padded files and on pipes. Saving is checked through links and hard links,
 * with owners, modes, backups, a size limit, leftover temporary files and failures, along with the
 * wording of each failure.
 */
#include "core/AlgFile.h"

#include "FileSizeLimit.h"
#include "core/BlockRecord.h"
#include "core/FileSaving.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes Magic = {0x3E, 0x6F, 0xB0, 0x39};

// Low byte first; the unsigned cast makes negative counts well defined, so -1 gives FF FF FF FF
// and 2 gives 02 00 00 00.
void AppendInt32(Bytes& bytes, int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
}

// `count` is written as given, whatever `records` is, so a file can claim more or fewer blocks
// than it holds. Record r has Left 10*r and the text "x:=r"; `extra` bytes of 0xEE follow the
// records.
Bytes FileWith(int32_t count, size_t records, size_t extra = 0) {
    Bytes bytes = Magic;
    AppendInt32(bytes, count);
    for (size_t r = 0; r < records; ++r) {
        TBlock b;
        b.Left = static_cast<int32_t>(10 * r);
        b.Kind = bkProcess;
        b.SetTextBytes("x:=" + std::to_string(r));
        std::array<uint8_t, BlockRecord::Size> record{};
        BlockRecord::Encode(b, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    bytes.insert(bytes.end(), extra, 0xEE);
    return bytes;
}

class AlgFileTest : public testing::Test {
protected:
    // The process id in the name keeps separate runs of the suite from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("trelindo-algfile-" + std::to_string(getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        // Some tests remove write access from the folder, and remove_all could not delete its
        // entries without it.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    fs::path Write(const std::string& name, const Bytes& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static Bytes Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static struct stat Stat(const fs::path& path) {
        struct stat file {};
        EXPECT_EQ(::stat(path.c_str(), &file), 0) << path;
        return file;
    }

    // Used to prove that a save leaves no backup or temporary file beside the ones a test made.
    size_t Entries() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

// Left 5+i gives each block a distinct value, so the encoded bytes differ by block.
Flowchart ChartOf(int32_t blocks) {
    Flowchart chart;
    for (int32_t i = 0; i < blocks; ++i) {
        chart.Append().Left = 5 + i;
    }
    return chart;
}

// A group of ours other than the one our new files get; none when we have no other.
std::optional<gid_t> OtherGroupOfOurs() {
    // The first call only counts the groups; max with 0 turns an error of -1 into an empty list.
    std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
    // The second call may fill fewer entries than were counted, so the list is cut to what it
    // returned.
    groups.resize(static_cast<size_t>(
        std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const gid_t group : groups) {
        // The effective group is the one new files get, so any other group shows whether ownership
        // was kept.
        if (group != getegid()) {
            return group;
        }
    }
    return std::nullopt;
}

TEST_F(AlgFileTest, EmptyFlowchartIsEightBytesAndLoadsEmpty) {
    Flowchart chart;
    const fs::path path = dir / "empty.alg";
    ASSERT_EQ(WriteAlgFile(path, chart), AlgFileStatus::Ok);
    Bytes expected = Magic;
    // An empty chart is the magic followed by a count of 0, eight bytes in all.
    AppendInt32(expected, 0);
    EXPECT_EQ(Read(path), expected);

    // A block is added first, so a load that left the chart alone would show a count of 1, not 0.
    chart.Append();
    ASSERT_EQ(ReadAlgFile(path, chart), AlgFileStatus::Ok);
    EXPECT_EQ(chart.Count(), 0);
}

TEST_F(AlgFileTest, PrefixesOfTheMagicAreEmptyAlgorithms) {
    // Lengths 0 to 4 include the empty file and the bare magic; each is an algorithm with no
    // blocks.
    for (size_t length = 0; length <= 4; ++length) {
        const fs::path path = Write("prefix.alg", Bytes(Magic.begin(), Magic.begin() + length));
        EXPECT_TRUE(IsAlgFile(path)) << length;
        Flowchart chart;
        chart.Append();
        EXPECT_EQ(ReadAlgFile(path, chart), AlgFileStatus::Ok) << length;
        EXPECT_EQ(chart.Count(), 0) << length;
    }
}

TEST_F(AlgFileTest, CheckTellsOtherFilesAndMissingFilesApart) {
    EXPECT_EQ(CheckAlgFile(Write("text.txt", {'h', 'e', 'l', 'l', 'o'})),
              AlgFileStatus::NotAlgorithm);
    // The second byte differs from Magic's, so this is not a prefix and is refused, unlike the
    // prefixes above.
    EXPECT_EQ(CheckAlgFile(Write("short.alg", {0x3E, 0x00})), AlgFileStatus::NotAlgorithm);
    EXPECT_EQ(CheckAlgFile(dir / "missing.alg"), AlgFileStatus::CannotOpen);
    Flowchart chart;
    EXPECT_EQ(ReadAlgFile(dir / "missing.alg", chart), AlgFileStatus::CannotOpen);
    // A folder cannot be read as a file and reports CannotOpen, the same as a missing file.
    EXPECT_EQ(ReadAlgFile(dir, chart), AlgFileStatus::CannotOpen);
}

TEST_F(AlgFileTest, TrailingBytesAreIgnored) {
    Flowchart chart;
    // Two records and 100 trailing bytes; the chart's indices start at 1, so chart[2] is record 1,
    // with Left 10 and "x:=1".
    ASSERT_EQ(ReadAlgFile(Write("extra.alg", FileWith(2, 2, 100)), chart), AlgFileStatus::Ok);
    ASSERT_EQ(chart.Count(), 2);
    EXPECT_EQ(chart[2].Left, 10);
    EXPECT_EQ(chart[2].TextBytes(), "x:=1");
}

// Saving keeps what the user sees as the file: a link stays a link to the saved file, a private
// file stays private, and a name near the length limit can be saved.
TEST_F(AlgFileTest, SavingGoesToTheFileALinkLeadsTo) {
    Flowchart chart;
    chart.Append().Left = 5;
    const fs::path real = dir / "prawdziwy.alg";
    ASSERT_EQ(WriteAlgFile(real, Flowchart{}), AlgFileStatus::Ok);
    fs::create_directory(dir / "skroty");
    const fs::path link = dir / "skroty" / "link.alg";
    // The relative target is resolved from "skroty", so it leads up to the real file.
    fs::create_symlink("../prawdziwy.alg", link);
    ASSERT_EQ(WriteAlgFile(link, chart), AlgFileStatus::Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    // The save went to the target: 8 header bytes and one record of 288 bytes, while the link
    // itself is still a link.
    EXPECT_EQ(fs::file_size(real), 8u + 288u);

    // After a save of a file that only its owner can read and write, the mode is unchanged.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(WriteAlgFile(real, chart), AlgFileStatus::Ok);
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path longName = dir / (std::string(250, 'a') + ".alg");
    EXPECT_EQ(WriteAlgFile(longName, chart), AlgFileStatus::Ok);
    EXPECT_EQ(fs::file_size(longName), 8u + 288u);
    // The real file, the "skroty" folder and the long-named file, and nothing more.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
        << "no temporary file is left behind";
}

// A file of our own alone is replaced by a new one, which a crash cannot leave half written; a
// file with a second name is rewritten in place, so that both names show the new content. The
// backup of a name near the length limit still fits.
TEST_F(AlgFileTest, OnlyAFileOfOurOwnWithOneNameIsReplacedByANewFile) {
    const std::string longName = std::string(250, 'a') + ".alg";
    const struct {
        const char* what;
        std::string name;
        const char* secondName;
        bool sameFile;
    } cases[] = {{"ours alone", "plan.alg", nullptr, false},
                 {"with a second name", "plan.alg", "drugi.alg", true},
                 {"a long name with a second one", longName, "drugi.alg", true}};
    for (const auto& c : cases) {
        // Each case gets a fresh folder, so the entry count below covers only that case's names.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path path = Write(c.name, FileWith(1, 1));
        std::vector<fs::path> names = {path};
        if (c.secondName) {
            names.push_back(dir / c.secondName);
            fs::create_hard_link(path, names.back());
        }
        // An unchanged inode after the save means the file was rewritten in place; a new one means
        // it was replaced.
        const ino_t before = Stat(path).st_ino;
        const Flowchart chart = ChartOf(2);
        ASSERT_EQ(WriteAlgFile(path, chart), AlgFileStatus::Ok) << c.what;
        EXPECT_EQ(Stat(path).st_ino == before, c.sameFile) << c.what;
        for (const fs::path& name : names) {
            EXPECT_EQ(Read(name), EncodeAlgBytes(chart)) << c.what << ": " << name;
        }
        EXPECT_EQ(Entries(), names.size()) << c.what << ": no backup or temporary file is left";
    }
}

// A save that was killed leaves its temporary file; the next save beside it removes that, and
// only that.
TEST_F(AlgFileTest, SavingRemovesTemporaryFilesOfKilledSavesBesideIt) {
    // An hour back marks a file as old; the case with old false keeps the current time and stands
    // for a save still running.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const Bytes content = {'t', 'm', 'p'};
    const struct {
        const char* what;
        std::string name;
        fs::file_type type;
        bool old;
        bool removed;
    } cases[] = {
        {"left by a killed save", ".~trelindo123456-0.tmp", fs::file_type::regular, true, true},
        {"another killed save", ".~trelindo7-42.tmp", fs::file_type::regular, true, true},
        {"a save still going on", ".~trelindo123457-1.tmp", fs::file_type::regular, false, false},
        {"a folder", ".~trelindo123458-2.tmp", fs::file_type::directory, true, false},
        {"a link", ".~trelindo123459-3.tmp", fs::file_type::symlink, true, false},
        {"not our numbers", ".~trelindoabc-1.tmp", fs::file_type::regular, true, false},
        {"no dash", ".~trelindo123.tmp", fs::file_type::regular, true, false},
        {"more after the name", ".~trelindo1-2.tmp~", fs::file_type::regular, true, false},
        {"more before the name", "x.~trelindo1-2.tmp", fs::file_type::regular, true, false},
        {"a backup", ".plan.alg~", fs::file_type::regular, true, false},
    };
    // Links in the cases point here; the check at the end shows that removing nothing follows a
    // link to its target.
    const fs::path linked = Write("linked.txt", content);
    fs::last_write_time(linked, longAgo);
    for (const auto& c : cases) {
        const fs::path path = dir / c.name;
        if (c.type == fs::file_type::directory) {
            fs::create_directory(path);
        } else if (c.type == fs::file_type::symlink) {
            fs::create_symlink(linked, path);
        } else {
            Write(c.name, content);
        }
        if (c.old) {
            // On a link this sets its target's time, so the link case meets an old file behind it.
            fs::last_write_time(path, longAgo);
        }
    }
    // An old file with a matching name in a subfolder must survive a save into the folder above
    // it.
    const fs::path elsewhere = dir / "inny";
    fs::create_directory(elsewhere);
    const fs::path away = elsewhere / ".~trelindo1-1.tmp";
    std::ofstream(away) << "x";
    fs::last_write_time(away, longAgo);

    ASSERT_EQ(WriteAlgFile(dir / "plan.alg", ChartOf(1)), AlgFileStatus::Ok);
    for (const auto& c : cases) {
        // symlink_status looks at the link itself, so a removed link is not mistaken for its
        // target still being there.
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / c.name)), !c.removed) << c.what;
    }
    EXPECT_EQ(Read(linked), content);
    EXPECT_TRUE(fs::exists(away)) << "only the folder of the saved file is cleaned";
}

// In a shared folder we may write a file that is not ours; a new file would be.
TEST_F(AlgFileTest, SavingKeepsTheOwnersOfAFileThatIsNotOurs) {
    const fs::path path = Write("wspolny.alg", FileWith(1, 1));
    uid_t user = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
    // Root can give the file to another owner; any other user can only move it to one of its own
    // groups. A -1 in chown leaves that id as it is.
    if (geteuid() == 0) {
        user = 65534;
        group = 65534;
    } else if (const std::optional<gid_t> other = OtherGroupOfOurs()) {
        group = *other;
    } else {
        GTEST_SKIP() << "no group of ours to give the file";
    }
    ASSERT_EQ(chown(path.c_str(), user, group), 0);
    fs::permissions(path, fs::perms::group_write, fs::perm_options::add);
    const struct stat before = Stat(path);
    const Flowchart chart = ChartOf(2);
    ASSERT_EQ(WriteAlgFile(path, chart), AlgFileStatus::Ok);
    const struct stat after = Stat(path);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(Read(path), EncodeAlgBytes(chart));
    // Besides the saved file, nothing is left in the folder.
    EXPECT_EQ(Entries(), 1u) << "the backup is removed once the file is saved";
}

// The disk fills up while the file is rewritten: its previous content stays in a backup beside
// it, and an older backup, which may be the only good copy, is left as it was.
TEST_F(AlgFileTest, AFailedRewriteLeavesThePreviousContentInABackup) {
    const Bytes previous = FileWith(0, 0);
    const fs::path path = Write("kept.alg", previous);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The second name makes the save rewrite in place, the path that writes a backup first.
    fs::create_hard_link(path, dir / "other.alg");
    const Bytes earlier = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    // An older backup already holds the first backup name, so the new one goes to ".kept.alg~2".
    Write(".kept.alg~", earlier);
    AlgFileStatus status = AlgFileStatus::Ok;
    {
        // The 8-byte previous content fits within 100 bytes, but two blocks need 8 + 2*288 = 584,
        // so the rewrite fails.
        const FileSizeLimit full(100); // room for the backup, not for the new content
        status = WriteAlgFile(path, ChartOf(2));
    }
    EXPECT_EQ(status, AlgFileStatus::CannotWrite);
    EXPECT_EQ(Read(dir / ".kept.alg~"), earlier);
    EXPECT_EQ(Read(dir / ".kept.alg~2"), previous);
    // The backup keeps the mode of the file it was taken from.
    EXPECT_EQ(fs::status(dir / ".kept.alg~2").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// A pipe can be read only once: the file is checked and read through one opening, and what
// follows the records is never waited for.
TEST_F(AlgFileTest, APipeIsReadOnceAndOnlyAsFarAsTheRecords) {
    const fs::path fifo = dir / "pipe.alg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Ignoring SIGPIPE turns a write to a pipe the reader has closed into a failed write instead
    // of ending the test process.
    std::signal(SIGPIPE, SIG_IGN); // the writer's tail meets a closed pipe
    std::thread writer([&fifo] {
        std::ofstream out(fifo, std::ios::binary);
        const Bytes chart = FileWith(2, 2);
        out.write(reinterpret_cast<const char*>(chart.data()),
                  static_cast<std::streamsize>(chart.size()));
        out.flush();
        // 64 writes of 64 KiB follow the records; the loop stops at the first write that fails
        // once the reader has closed.
        const std::string tail(1 << 16, 'x');
        for (int i = 0; i < 64 && out; ++i) {
            out << tail << std::flush;
        }
    });
    Flowchart chart;
    EXPECT_EQ(ReadAlgFile(fifo, chart), AlgFileStatus::Ok);
    // The writer is joined only after the read, which is what lets it finish.
    writer.join();
    ASSERT_EQ(chart.Count(), 2);
    EXPECT_EQ(chart[2].TextBytes(), "x:=1");
}

TEST_F(AlgFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    const struct {
        const char* what;
        Bytes bytes;
        // Cases without a third value expect Damaged.
        AlgFileStatus status = AlgFileStatus::Damaged;
    } cases[] = {
        {"negative count", FileWith(-1, 0)},
        {"count beyond the records", FileWith(3, 2)},
        {"last record cut short",
         [] {
             Bytes b = FileWith(2, 2);
             b.resize(b.size() - 1);
             return b;
         }()},
        {"count beyond the records and the limit", FileWith(MaxAlgBlocks + 1, 1),
         AlgFileStatus::TooLarge},
        {"huge count", FileWith(0x7FFFFFFF, 1), AlgFileStatus::TooLarge},
        {"count cut short", Bytes{0x3E, 0x6F, 0xB0, 0x39, 0x01}},
    };
    for (const auto& c : cases) {
        Flowchart chart;
        // A block with Left 42 is present beforehand, so a refused file must leave it as it was.
        chart.Append().Left = 42;
        EXPECT_EQ(ReadAlgFile(Write("damaged.alg", c.bytes), chart), c.status) << c.what;
        EXPECT_EQ(chart.Count(), 1) << c.what;
        EXPECT_EQ(chart[1].Left, 42) << c.what;
    }
}

// A stream cannot tell its length: a count beyond what the program holds is refused before
// anything is read for it, however much the writer has to give.
TEST_F(AlgFileTest, AStreamClaimingTooManyBlocksIsRefusedUnread) {
    const fs::path fifo = dir / "endless.alg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&fifo] {
        std::ofstream out(fifo, std::ios::binary);
        // The header claims 0x7FFFFFFF blocks and the zeros never end, so only the count can stop
        // the read.
        const Bytes header = FileWith(0x7FFFFFFF, 0);
        out.write(reinterpret_cast<const char*>(header.data()),
                  static_cast<std::streamsize>(header.size()));
        const std::string endless(1 << 16, '\0');
        while (out << endless << std::flush) {
        }
    });
    Flowchart chart;
    EXPECT_EQ(ReadAlgFile(fifo, chart), AlgFileStatus::TooLarge);
    // The reader is gone once the pipe is closed: the writer stops at the broken pipe.
    writer.join();
    // The chart was fresh and stays empty after the refusal.
    EXPECT_EQ(chart.Count(), 0);
}

TEST_F(AlgFileTest, OutOfRangeLinksAndKindsAreKeptAsRead) {
    Bytes bytes = FileWith(1, 1);
    // Offsets count from byte 8, the start of the first record; kind 9 and next 77 are stored
    // without a range check.
    bytes[8 + BlockRecord::KindAt] = 9;
    bytes[8 + BlockRecord::NextAt] = 77;
    const fs::path path = Write("odd.alg", bytes);
    Flowchart chart;
    ASSERT_EQ(ReadAlgFile(path, chart), AlgFileStatus::Ok);
    EXPECT_EQ(chart[1].Kind, 9);
    EXPECT_EQ(chart[1].Next, 77);
    ASSERT_EQ(WriteAlgFile(dir / "again.alg", chart), AlgFileStatus::Ok);
    // Writing the odd values back gives the very bytes that were read.
    EXPECT_EQ(Read(dir / "again.alg"), bytes);
}

TEST_F(AlgFileTest, SavingWritesOnlyTheUsedRecords) {
    Flowchart chart;
    for (int i = 0; i < 4; ++i) {
        chart.Append().Left = i;
    }
    // Two blocks are in use after this, so the file is 8 + 2*288 bytes.
    chart.Truncate(2); // spare entries stay in storage
    const fs::path path = dir / "two.alg";
    ASSERT_EQ(WriteAlgFile(path, chart), AlgFileStatus::Ok);
    EXPECT_EQ(fs::file_size(path), 8u + 2 * 288u);
}

// Root writes into read-only folders, so as root the save runs in a child that is not.
AlgFileStatus WriteAsOrdinaryUser(const fs::path& path, const Flowchart& chart) {
    if (geteuid() != 0) {
        return WriteAlgFile(path, chart);
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group is set before the user, since after setuid the child could no longer change
        // its group; exit code 100 marks a failed drop.
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        // _exit leaves the child without running the test framework's cleanup a second time; the
        // save's status becomes the exit code.
        _exit(dropped ? static_cast<int>(WriteAlgFile(path, chart)) : 100);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 100) << "could not leave root";
    return static_cast<AlgFileStatus>(WEXITSTATUS(status));
}

TEST_F(AlgFileTest, FailedSaveKeepsThePreviousFile) {
    const Bytes previous = FileWith(1, 1);
    const fs::path path = Write("kept.alg", previous);
    // The folder loses every write bit, and others get read and search, so the child that is no
    // longer root can reach the file but not write beside it.
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::permissions(dir, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    Flowchart chart;
    EXPECT_EQ(WriteAsOrdinaryUser(path, chart), AlgFileStatus::CannotWrite);
    // Write access is given back before the check, as the fixture's cleanup would do.
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Read(path), previous);
}

TEST_F(AlgFileTest, SaveIntoAMissingFolderOrOntoAFolderFails) {
    Flowchart chart;
    EXPECT_EQ(WriteAlgFile(dir / "no" / "such.alg", chart), AlgFileStatus::CannotWrite);
    // A folder under the file's name must stay a folder after the failed save.
    fs::create_directories(dir / "folder.alg");
    EXPECT_EQ(WriteAlgFile(dir / "folder.alg", chart), AlgFileStatus::CannotWrite);
    EXPECT_TRUE(fs::is_directory(dir / "folder.alg"));
    // Only folder.alg remains, the failed saves left nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

} // namespace

TEST_F(AlgFileTest, AFailedSaveTellsWhyInWordsForTheUser) {
    Flowchart chart = ChartOf(2);
    fs::create_directories(dir / "folder.alg");
    // The size limit is only in force inside the braces, so the other saves below run without it.
    std::error_code tooLarge;
    {
        const FileSizeLimit full(100);
        tooLarge = SaveAlgFileTellingWhy(dir / "large.alg", chart);
    }
    const struct {
        const char* What;
        std::error_code Why;
        const char* Text;
    } cases[] = {
        {"missing folder", SaveAlgFileTellingWhy(dir / "no" / "such.alg", chart),
         "folder nie istnieje"},
        {"a folder", SaveAlgFileTellingWhy(dir / "folder.alg", chart), "to jest folder"},
        {"past the file size limit", tooLarge, "plik jest za duży"},
        {"full disk", std::make_error_code(std::errc::no_space_on_device), "brak miejsca na dysku"},
        {"read-only disk", std::make_error_code(std::errc::read_only_file_system),
         "dysk jest tylko do odczytu"},
        {"no permission", std::make_error_code(std::errc::permission_denied),
         "brak uprawnień do zapisu"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveFailureText(c.Why), c.Text) << c.What;
    }
    // A save that succeeds returns an empty error_code, which converts to false.
    EXPECT_FALSE(SaveAlgFileTellingWhy(dir / "fine.alg", chart));
}

TEST_F(AlgFileTest, ADeviceOrAPipeIsNeverReplacedByAFile) {
    const fs::path pipe = dir / "pipe.alg";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path link = dir / "link.alg";
    fs::create_symlink(pipe, link);
    // Both the pipe itself and a link leading to it are refused with operation_not_supported, and
    // the pipe stays a pipe.
    for (const fs::path& target : {pipe, link}) {
        EXPECT_EQ(SaveAlgFileTellingWhy(target, ChartOf(1)), std::errc::operation_not_supported)
            << target;
        EXPECT_TRUE(fs::is_fifo(pipe)) << target;
    }
    EXPECT_EQ(SaveFailureText(std::make_error_code(std::errc::operation_not_supported)),
              "to nie jest zwykły plik");
}
