// Runs the built program in --export mode on the sample flowcharts, without a display.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string Sum = std::string(TRELINDO_EXAMPLES) + "/suma.alg";

// What one run left behind: its standard error and its exit code, or -1 when it did not exit
// normally.
struct Outcome {
    std::string Err;
    int Exit = -1;
};

class HeadlessExport : public ::testing::Test {
protected:
    // Each test gets a folder named by process id, removed with everything in it when the test
    // ends.
    HeadlessExport()
        : folder(fs::temp_directory_path() / ("trelindo-export-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
    }
    ~HeadlessExport() override { fs::remove_all(folder); }

    // Reads in binary mode so PNG and EMF bytes come back unchanged.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // No display at all, and a platform asked for that would need one: the export picks its own.
    Outcome Export(const std::string& arguments) {
        // Standard error goes to err.txt in the test folder and is read back after the run.
        // Arguments are pasted in as they are, so callers quote paths themselves.
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") +
                                    "QT_QPA_PLATFORM=xcb '" + TRELINDO_PROGRAM + "' --export " +
                                    arguments + " 2> '" + (folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return {Read(folder / "err.txt"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    std::string Out(const std::string& name) { return (folder / name).string(); }

    fs::path folder;
};

// Width and height from a PNG's header chunk, which follows the 8-byte signature.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
    // Builds a big-endian number from the four bytes at the offset. at() throws on a file too
    // short rather than reading past its end.
    const auto word = [&png](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<uint8_t>(png.at(at + i));
        }
        return value;
    };
    // Width is at 16 and height at 20: first the 8 signature bytes, then the header chunk's 4-byte
    // length and 4-byte type.
    return {word(16), word(20)};
}

TEST_F(HeadlessExport, WritesEveryFormatByItsExtension) {
    // The expected leading bytes of each format. The PDF name in capitals checks that the
    // extension is matched whatever its case.
    const std::pair<const char*, std::string> formats[] = {
        {"schemat.png", "\x89PNG\r\n"},
        {"schemat.svg", "<?xml"},
        {"schemat.PDF", "%PDF-"},
        {"schemat.emf", std::string("\x01\0\0\0", 4)},
    };
    for (const auto& [name, start] : formats) {
        const Outcome run = Export("'" + Out(name) + "' '" + Sum + "'");
        EXPECT_EQ(run.Exit, 0) << name << ": " << run.Err;
        EXPECT_EQ(Read(Out(name)).substr(0, start.size()), start) << name;
    }
}

TEST_F(HeadlessExport, ScaleAndBackgroundShapeThePng) {
    ASSERT_EQ(Export("'" + Out("1.png") + "' '" + Sum + "'").Exit, 0);
    // --scale 300 is a percentage, so the second picture should be three times as wide and as
    // high. --transparent adds an alpha channel.
    ASSERT_EQ(Export("'" + Out("3.png") + "' '" + Sum + "' --scale 300 --transparent").Exit, 0);
    const std::string normal = Read(Out("1.png"));
    const std::string large = Read(Out("3.png"));
    EXPECT_EQ(PngSize(large).first, 3 * PngSize(normal).first);
    EXPECT_EQ(PngSize(large).second, 3 * PngSize(normal).second);
    // Colour type: 2 is RGB, 6 RGB with alpha.
    EXPECT_EQ(normal.at(25), 2);
    // After width at 16 and height at 20 come bit depth at 24 and colour type at 25.
    EXPECT_EQ(large.at(25), 6);
}

TEST_F(HeadlessExport, BadFilesAndCallsExitWithTwoAndWriteNothing) {
    // A file that exists but holds plain text, so an unreadable flowchart is tested apart from a
    // missing one.
    std::ofstream(folder / "tekst.alg") << "to nie jest algorytm";
    const std::string png = "'" + Out("obraz.png") + "' ";
    // Each call is paired with text its error message must contain: the unsupported extension, the
    // bad file, the bad option, or the usage hint when no flowchart is given.
    const std::pair<std::string, std::string> cases[] = {
        {"'" + Out("obraz.jpg") + "' '" + Sum + "'", "obraz.jpg"},
        {png + "'" + Out("tekst.alg") + "'", "nie zawiera algorytmu"},
        {png + "'" + Out("brak.alg") + "'", "brak.alg"},
        {png + "'" + Sum + "' --scale 5", "--scale"},
        {png + "'" + Sum + "' --scale 2x", "--scale"},
        {png + "'" + Sum + "' --dpi 300", "--dpi"},
        {png, "trelindo --help"},
    };
    for (const auto& [arguments, named] : cases) {
        const Outcome run = Export(arguments);
        EXPECT_EQ(run.Exit, 2) << arguments;
        EXPECT_NE(run.Err.find(named), std::string::npos) << arguments << ": " << run.Err;
        // Whatever the fault, no picture may be created at the requested path.
        EXPECT_FALSE(fs::exists(folder / "obraz.png")) << arguments;
    }
}

TEST_F(HeadlessExport, AFileThatCannotBeWrittenIsNamed) {
    // The folder brak does not exist, so writing fails after the flowchart has loaded. That gives
    // exit code 5, not the 2 of a bad call.
    const std::string out = Out("brak/schemat.svg");
    const Outcome run = Export("'" + out + "' '" + Sum + "'");
    EXPECT_EQ(run.Exit, 5);
    EXPECT_NE(run.Err.find("Nie można zapisać obrazu do pliku: " + out + "\n"), std::string::npos)
        << run.Err;
}

// A block far away would make a bitmap of forty billion pixels: refused by name, and the picture
// already there stays.
TEST_F(HeadlessExport, ABitmapBeyondThePixelLimitIsRefused) {
    std::string far = Read(Sum);
    // Writes the value little-endian over four bytes: 200000 is 0x00030D40, stored as 40 0D 03 00.
    const auto put = [&far](size_t at, int32_t value) {
        for (size_t i = 0; i < 4; ++i) {
            far[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
        }
    };
    put(8, 200000);  // the first block's left edge
    put(12, 200000); // and its top
    std::ofstream(folder / "daleko.alg", std::ios::binary) << far;
    // An older picture at the target path, which the refused export must leave untouched.
    std::ofstream(folder / "obraz.png", std::ios::binary) << "poprzedni";

    const Outcome run = Export("'" + Out("obraz.png") + "' '" + Out("daleko.alg") + "'");
    EXPECT_EQ(run.Exit, 5);
    EXPECT_NE(run.Err.find("Obraz byłby za duży: "), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("najwięcej można zapisać 50000000 pikseli"), std::string::npos)
        << run.Err;
    EXPECT_EQ(Read(folder / "obraz.png"), "poprzedni");

    EXPECT_EQ(Export("'" + Out("obraz.svg") + "' '" + Out("daleko.alg") + "'").Exit, 0)
        << "a drawing of vectors has no pixels to count";
}

} // namespace
