#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Running the compilers and the programs they make, each in a folder of its own.

// A folder of its own for one test's files, removed however the test ends.
struct TempFolder {
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    const std::filesystem::path Path;
};

struct Outcome {
    std::string Out;
    std::string Err;
    int Code = 0;
};

std::string Contents(const std::filesystem::path& file);
void Store(const std::filesystem::path& file, const std::string& text);

// `trelindo` with these arguments in this process, with `input` on its standard input.
Outcome RunTrelindo(std::vector<std::string> arguments, const std::string& input);

// Runs a shell command in `folder` with `input` on its standard input.
Outcome RunInFolder(const std::filesystem::path& folder, const std::string& command,
                    const std::string& input);
