#pragma once

#include <filesystem>
#include <string>

// Document names are kept in UTF-8; this is the file they name on any platform.
inline std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
