#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// What a run of a built program left behind, for the tests that run it end to end.
struct Outcome {
    std::string Out;
    std::string Err;
    int Exit = -1;
};

inline std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
