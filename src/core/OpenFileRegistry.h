#pragma once

#include "core/ProgramInstance.h"

#include <filesystem>
#include <map>
#include <string>

// Which files the running instances of the program have open: a marker a file and an instance
// in the state folder's "otwarte", named after a hash of the file's canonical path and holding
// that path. A marker lives as long as its instance; a dead instance's markers are ignored and
// cleared.
class OpenFileRegistry {
public:
    explicit OpenFileRegistry(const ProgramInstance& instance) : Instance(instance) {}
    OpenFileRegistry(const OpenFileRegistry&) = delete;
    OpenFileRegistry& operator=(const OpenFileRegistry&) = delete;
    // Exit: every file this instance has open is let go.
    ~OpenFileRegistry();

    // A file opened in this instance, or saved under a new name; each Opened needs its Closed.
    void Opened(const std::filesystem::path& file);
    void Closed(const std::filesystem::path& file);

    // Whether another running instance has file open.
    bool IsOpenElsewhere(const std::filesystem::path& file) const;

private:
    std::filesystem::path MarkerFor(const std::string& canonical, const std::string& id) const;

    const ProgramInstance& Instance;
    std::map<std::string, int> OpenHere; // canonical path -> how many times opened
};
