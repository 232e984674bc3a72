/*
 * Reads, checks, decodes and writes algorithm files: an 8-byte header (the little-endian magic,
 * then a signed 32-bit block count) followed by count records of BlockRecord::Size bytes.
 * ReadAlgFile and DecodeAlgBytes each check the magic in their own way, then hand the whole byte
 * vector to DecodeRecords. DecodeRecords checks the count against MaxAlgBlocks and against the
 * bytes present before it touches the chart, so a refused input leaves the chart as it was.
 * EncodeAlgBytes builds the same layout from chart blocks 1..Count(). WriteAlgFile and
 * SaveAlgFileTellingWhy pass those bytes to SaveFileContent.
 */
#include "core/AlgFile.h"

#include "core/BlockRecord.h"
#include "core/FileSaving.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// The 4 magic bytes followed by the 4 count bytes.
constexpr size_t HeaderSize = 8;
constexpr size_t MagicSize = 4;

// Lowest byte first, so comparing these arrays bytewise against the file gives the same result on
// any host byte order.
std::array<uint8_t, 4> LittleEndian(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

// What is left to read, when the file can tell (a pipe cannot).
std::optional<size_t> BytesLeft(std::ifstream& in) {
    const std::streampos here = in.tellg();
    // tellg gives -1 on a stream that cannot seek; clear() resets the failed seek so that the
    // records can still be read.
    if (here < 0 || !in.seekg(0, std::ios::end)) {
        in.clear();
        return std::nullopt;
    }
    const std::streampos end = in.tellg();
    // Back to where the header ended. For example, at position 8 in a file of 872 bytes this
    // returns 864, which is three records.
    in.seekg(here);
    return end >= here ? std::optional(static_cast<size_t>(end - here)) : std::nullopt;
}

// Appends up to size bytes, in pieces, so that memory follows what really comes; false when the
// stream ended first.
bool ReadAtMost(std::ifstream& in, size_t size, std::vector<uint8_t>& bytes) {
    // 1 MiB pieces: a stream that claims many records but sends few grows the vector only as far
    // as the bytes that really arrive.
    constexpr size_t Piece = size_t{1} << 20;
    while (size > 0) {
        const size_t piece = std::min(size, Piece);
        const size_t at = bytes.size();
        bytes.resize(at + piece);
        in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(piece));
        const auto got = static_cast<size_t>(in.gcount());
        if (got < piece) {
            // Drops the unread tail of the piece, so bytes holds only what was read.
            bytes.resize(at + got);
            return false;
        }
        size -= piece;
    }
    return true;
}

// Reads the count as the original reader does: missing bytes stay as they were in a
// zero-initialised count.
int32_t ReadCount(const std::vector<uint8_t>& bytes) {
    // Only the count bytes present contribute. A 6-byte input with bytes 4 and 5 equal to 0x02 and
    // 0x01 gives 0x0102 = 258. A set top bit in byte 7 makes the count negative.
    uint32_t bits = 0;
    for (size_t i = MagicSize; i < HeaderSize && i < bytes.size(); ++i) {
        bits |= static_cast<uint32_t>(bytes[i]) << (8 * (i - MagicSize));
    }
    return static_cast<int32_t>(bits);
}

} // namespace

// Only TooLarge has its own text; every other status, Damaged included, gets the not-an-algorithm
// text.
std::string UnreadableAlgText(AlgFileStatus status) {
    if (status == AlgFileStatus::TooLarge) {
        return "Plik ma więcej bloków, niż program może wczytać (najwięcej " +
               std::to_string(MaxAlgBlocks) + ").";
    }
    return "Wybrany plik nie zawiera algorytmu.\rPlik nie został utworzony za pomocą tego "
           "programu. ";
}

AlgFileStatus CheckAlgFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return AlgFileStatus::CannotOpen;
    }
    // Bytes the file does not have keep the magic's own value.
    std::array<uint8_t, MagicSize> value = LittleEndian(AlgFileMagic);
    // A short read leaves the remaining bytes at the magic's own values, so a zero-byte file
    // compares equal and gives Ok.
    in.read(reinterpret_cast<char*>(value.data()), MagicSize);
    return value == LittleEndian(AlgFileMagic) ? AlgFileStatus::Ok : AlgFileStatus::NotAlgorithm;
}

bool IsAlgFile(const std::filesystem::path& path) {
    // CannotOpen and NotAlgorithm both give false.
    return CheckAlgFile(path) == AlgFileStatus::Ok;
}

namespace {

// The records after the header; the magic is the caller's to check.
AlgFileStatus DecodeRecords(const std::vector<uint8_t>& bytes, Flowchart& chart) {
    // The count is checked again here because DecodeAlgBytes reaches this without ReadAlgFile's
    // checks.
    const int32_t count = ReadCount(bytes);
    if (count < 0) {
        return AlgFileStatus::Damaged;
    }
    if (count > MaxAlgBlocks) {
        return AlgFileStatus::TooLarge;
    }
    // Guards against unsigned underflow when the bytes are shorter than the header.
    const size_t available = bytes.size() > HeaderSize ? bytes.size() - HeaderSize : 0;
    // Divides instead of multiplying. With 608 bytes, 600 / 288 = 2, so a count of 3 is Damaged,
    // while a count of 2 decodes and the 24 trailing bytes are ignored.
    if (static_cast<size_t>(count) > available / BlockRecord::Size) {
        return AlgFileStatus::Damaged;
    }
    // The chart is cleared only after every check has passed.
    chart.Clear();
    chart.Reserve(count);
    // Blocks are numbered from 1; record i starts at 8 + 288 * (i - 1).
    for (int32_t i = 1; i <= count; ++i) {
        const size_t at = HeaderSize + BlockRecord::Size * static_cast<size_t>(i - 1);
        chart.Append() =
            BlockRecord::Decode(BlockRecord::ConstBytes(bytes.data() + at, BlockRecord::Size));
    }
    return AlgFileStatus::Ok;
}

} // namespace

// Opened once, so that a pipe can be read: the header, the magic checked, then exactly the
// records the count asks for and nothing after them.
AlgFileStatus ReadAlgFile(const std::filesystem::path& path, Flowchart& chart) {
    std::error_code error;
    // A directory gives CannotOpen before any stream is made on it. A failed status check (error
    // set) simply falls through to the open.
    if (std::filesystem::is_directory(path, error)) {
        return AlgFileStatus::CannotOpen;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return AlgFileStatus::CannotOpen;
    }
    std::vector<uint8_t> bytes(HeaderSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(HeaderSize));
    // Keeps only the bytes that really came, so a file shorter than the header holds just its own
    // bytes.
    bytes.resize(static_cast<size_t>(in.gcount()));
    const auto magic = LittleEndian(AlgFileMagic);
    // Compares only as many magic bytes as were read. A file of 0 to 4 bytes that matches the
    // magic's prefix goes on with a count of 0 and reads as a chart with no blocks.
    if (!std::equal(bytes.begin(),
                    bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), MagicSize)),
                    magic.begin())) {
        return AlgFileStatus::NotAlgorithm;
    }
    const int32_t count = ReadCount(bytes);
    if (count < 0) {
        return AlgFileStatus::Damaged;
    }
    if (count > MaxAlgBlocks) {
        return AlgFileStatus::TooLarge;
    }
    // This cannot overflow: count is at most 2^20 here, so wanted is at most 288 MiB.
    const size_t wanted = BlockRecord::Size * static_cast<size_t>(count);
    // A file that cannot hold the records is refused before anything is allocated for them.
    if (const std::optional<size_t> left = BytesLeft(in); left && *left < wanted) {
        return AlgFileStatus::Damaged;
    }
    // bad() marks a failed read rather than an early end, and so reports CannotOpen; a stream that
    // just ends early reports Damaged.
    if (!ReadAtMost(in, wanted, bytes) || in.bad()) {
        return in.bad() ? AlgFileStatus::CannotOpen : AlgFileStatus::Damaged;
    }
    // bytes now holds exactly the header plus the wanted records, so nothing after them has been
    // read.
    return DecodeRecords(bytes, chart);
}

AlgFileStatus DecodeAlgBytes(const std::vector<uint8_t>& bytes, Flowchart& chart) {
    const auto magic = LittleEndian(AlgFileMagic);
    // Unlike ReadAlgFile, this needs the full 8-byte header: a shorter input is NotAlgorithm even
    // when it matches the magic's prefix.
    if (bytes.size() < HeaderSize || !std::equal(magic.begin(), magic.end(), bytes.begin())) {
        return AlgFileStatus::NotAlgorithm;
    }
    return DecodeRecords(bytes, chart);
}

std::vector<uint8_t> EncodeAlgBytes(const Flowchart& chart) {
    // A negative Count() encodes as zero records.
    const auto count = static_cast<size_t>(std::max(chart.Count(), 0));
    std::vector<uint8_t> bytes(HeaderSize + BlockRecord::Size * count);
    const auto magic = LittleEndian(AlgFileMagic);
    const auto countBytes = LittleEndian(static_cast<uint32_t>(count));
    std::copy(magic.begin(), magic.end(), bytes.begin());
    std::copy(countBytes.begin(), countBytes.end(), bytes.begin() + MagicSize);
    // The chart is indexed from 1, like the records.
    for (size_t i = 1; i <= count; ++i) {
        const size_t at = HeaderSize + BlockRecord::Size * (i - 1);
        BlockRecord::Encode(chart[static_cast<int32_t>(i)],
                            BlockRecord::Bytes(bytes.data() + at, BlockRecord::Size));
    }
    return bytes;
}

AlgFileStatus WriteAlgFile(const std::filesystem::path& path, const Flowchart& chart) {
    // Any non-empty error code becomes CannotWrite; its reason is lost here.
    return SaveAlgFileTellingWhy(path, chart) ? AlgFileStatus::CannotWrite : AlgFileStatus::Ok;
}

std::error_code SaveAlgFileTellingWhy(const std::filesystem::path& path, const Flowchart& chart) {
    // The whole file's bytes are built in memory before anything on disk is touched.
    return SaveFileContent(path, EncodeAlgBytes(chart));
}
