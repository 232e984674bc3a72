/*
 * Gives each test its own folder under the system's temporary directory, named after the running
 * test and the process id. The folder is created when the object is built and removed with
 * everything in it when the object is destroyed. Copying is deleted, so one object alone removes
 * the folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// A folder of the running test's own, removed with everything in it when the test ends.
class ScratchFolder {
public:
    ScratchFolder()
        : Path(std::filesystem::temp_directory_path() /
               ("trelindo-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()))) {
        std::filesystem::create_directories(Path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(Path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // Binary mode writes the text byte for byte, with no line-ending translation.
        std::ofstream(Path / name, std::ios::binary) << text;
        return Path / name;
    }

    const std::filesystem::path Path;
};
