// Feeds a fuzz target every file named on the command line, or held in a folder named there,
// once, so that the corpora run as ordinary tests with any compiler. A folder that does not
// exist holds nothing; feeding nothing at all fails, so a lost corpus cannot pass unseen.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        return std::filesystem::exists(path) ? std::vector{path}
                                             : std::vector<std::filesystem::path>{};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

void Feed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    // An empty vector's data() may be null; the fuzzer never passes null.
    static const uint8_t empty = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &empty : bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    size_t fed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::filesystem::path& file : InputsUnder(argv[i])) {
            std::cout << file.string() << std::endl;
            Feed(file);
            ++fed;
        }
    }
    std::cout << fed << " inputs replayed\n";
    return fed > 0 ? 0 : 1;
}
