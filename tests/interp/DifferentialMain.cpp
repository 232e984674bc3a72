// Compares an engine with the reference engine on generated programs, each in both array modes,
// for as long as asked:
//   trelindo_differential [--lines N] [--seconds S] [--seed K] [--engine register|compiled]
// stops after N generated lines in each mode or S seconds (whichever comes first; 10,000,000
// lines when neither is given) and at the first difference, which it prints with its seed.
#include "DifferentialRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

int main(int argc, char** argv) {
    int64_t lineLimit = 0;
    double secondLimit = 0;
    uint64_t seed = 1;
    std::string engine = "--engine=register";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--lines") {
            lineLimit = std::atoll(argv[i + 1]);
        } else if (option == "--seconds") {
            secondLimit = std::atof(argv[i + 1]);
        } else if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--engine") {
            engine = std::string("--engine=") + argv[i + 1];
        } else {
            std::cerr << "usage: trelindo_differential [--lines N] [--seconds S] [--seed K] "
                         "[--engine register|compiled]\n";
            return 2;
        }
    }
    if (lineLimit == 0 && secondLimit == 0) {
        lineLimit = 10'000'000;
    }
    const auto file = std::filesystem::temp_directory_path() /
                      ("trelindo-differential-" + std::to_string(::getpid()) + ".alg");
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&start]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    int64_t lines = 0;
    int64_t programs = 0;
    int exit = 0;
    for (;; ++seed) {
        if ((lineLimit > 0 && lines >= lineLimit) ||
            (secondLimit > 0 && elapsed() >= secondLimit)) {
            break;
        }
        const GeneratedProgram program = GenerateProgram(seed);
        std::string difference = CompareEngines(program, file, engine);
        if (difference.empty()) {
            difference = CompareEngines(WithOtherArrayMode(program), file, engine);
        }
        if (!difference.empty()) {
            std::cout << "seed " << seed << " differs\n" << difference;
            exit = 1;
            break;
        }
        lines += program.Lines;
        ++programs;
    }
    std::filesystem::remove(file);
    std::printf("%s: %lld programs, %lld generated lines in each array mode, %.1f s, %s\n",
                engine.c_str(), static_cast<long long>(programs), static_cast<long long>(lines),
                elapsed(), exit == 0 ? "no difference" : "a difference");
    return exit;
}
