/*
 * Checks the recovery copy format. EncodeRecoveryCopy turns a RecoveryCopyContent into bytes, and
 * DecodeRecoveryCopy must give back an equal copy. A wrong heading, a missing field, a cut or a
 * malformed value must make decoding return nothing.
 */
#include "core/RecoveryCopyFormat.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::sys_seconds;

RecoveryCopyContent Copy(std::string path, std::string title, int64_t taken,
                         std::optional<FileStamp> stamp, std::vector<uint8_t> chart) {
    RecoveryCopyContent copy;
    copy.DocumentPath = std::move(path);
    copy.UnnamedTitle = std::move(title);
    copy.Taken = sys_seconds(std::chrono::seconds(taken));
    copy.Stamp = stamp;
    copy.Chart = std::move(chart);
    return copy;
}

TEST(RecoveryCopyFormatTest, ComesBackAsItWent) {
    // A negative modification time and the largest 64-bit number check that both sign and full
    // width survive the round trip.
    const FileStamp stamp{.Size = 1234,
                          .Modified = -5,
                          .Identity = {.Device = 2049, .Number = 18446744073709551615ULL},
                          .Hash = 0xcbf29ce484222325ULL};
    const struct {
        const char* what;
        RecoveryCopyContent copy;
    } cases[] = {
        {"a saved document", Copy("/home/ola/Zadania/pętla żółw.alg", "", 1765750000, stamp,
                                  {0x3E, 0x6F, 0xB0, 0x39, 0, 0, 0, 0})},
        {"an unnamed one", Copy("", "Bez nazwy 2", 0, std::nullopt, {})},
        {"a path with a newline and a field's framing in it",
         Copy("/tmp/a\nschemat 3\nabc.alg", "", 7, std::nullopt, {'\n', '\n', 0})},
    };
    // The third case puts newlines and text shaped like a field header inside values. These
    // round-trip because each value's length comes before it.
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(c.copy)), c.copy) << c.what;
    }
}

TEST(RecoveryCopyFormatTest, RefusesWhatIsNotAWholeCopy) {
    const std::vector<uint8_t> whole = EncodeRecoveryCopy(Copy("/a.alg", "", 9, std::nullopt, {1}));
    const std::string text(whole.begin(), whole.end());
    const auto without = [&](const std::string& field) {
        // Each field is a line with its name and length, followed by a value line. This lambda
        // drops both lines, up to the newline after the value.
        const size_t at = text.find(field + " ");
        const size_t end = text.find('\n', text.find('\n', at) + 1);
        return text.substr(0, at) + text.substr(end + 1);
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another heading", "Trelindo: kopia do odzyskania 2\n" + text.substr(text.find('\n') + 1)},
        {"cut in a field", text.substr(0, text.size() - 2)},
        {"cut in a length", text.substr(0, text.find("czas 1") + 5)},
        {"no time", without("czas")},
        {"no flowchart", without("schemat")},
        {"a time that is no number",
         [&] {
             std::string bad = text;
             // The time 9 is one character long, hence "czas 1". Offset 7 from the header lands on
             // that digit, which is replaced by a letter.
             bad[bad.find("czas 1\n") + 7] = 'x';
             return bad;
         }()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DecodeRecoveryCopy({c.bytes.begin(), c.bytes.end()})) << c.what;
    }
}

} // namespace
