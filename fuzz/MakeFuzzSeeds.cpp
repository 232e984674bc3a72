// Writes the seed corpora of the fuzz targets from the sample flowcharts:
//   make_fuzz_seeds EXAMPLES_DIR OUT_DIR
// OUT_DIR/alg_file holds each file, OUT_DIR/line each block as its kind byte and its lines, and
// OUT_DIR/run each file followed by answers for its `read` lines, OUT_DIR/code each file followed
// by its name.
#include "core/AlgFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Small numbers, a negative one, a zero and a non-number, one a line.
constexpr std::string_view Answers = "5\n3\n-2\n0\n8\nx\n1\n7\n4\n2\n";

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string BytesOf(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The block as the line target reads it: its kind, then its lines ended by LF instead of CR.
std::string BlockSeed(const TBlock& block) {
    std::string seed(1, static_cast<char>(block.Kind));
    const std::string_view text = block.TextBytes();
    std::replace_copy(text.begin(), text.end(), std::back_inserter(seed), '\r', '\n');
    return seed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_fuzz_seeds EXAMPLES_DIR OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[2];
    for (const char* target : {"alg_file", "line", "run", "code"}) {
        std::filesystem::create_directories(out / target);
    }
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (entry.path().extension() != ".alg") {
            continue;
        }
        Flowchart chart;
        if (ReadAlgFile(entry.path(), chart) != AlgFileStatus::Ok) {
            std::cerr << "cannot read " << entry.path() << "\n";
            return 1;
        }
        const std::string name = entry.path().stem().string();
        const std::string file = BytesOf(EncodeAlgBytes(chart));
        WriteBytes(out / "alg_file" / (name + ".alg"), file);
        WriteBytes(out / "run" / name, file + std::string(Answers));
        WriteBytes(out / "code" / name, file + name + ".alg");
        for (int32_t i = 1; i <= chart.Count(); ++i) {
            if (!chart[i].TextBytes().empty()) {
                WriteBytes(out / "line" / (name + "-" + std::to_string(i)), BlockSeed(chart[i]));
            }
        }
        ++written;
    }
    std::cout << written << " examples made into seeds in " << out.string() << "\n";
    return written > 0 ? 0 : 1;
}
