#pragma once

#include "core/FileLock.h"

#include <filesystem>
#include <memory>
#include <string>

// One running copy of the program, known to the others through a lock it holds in the shared
// state folder while it runs: a lock left free is a copy that died.
class ProgramInstance {
public:
    // Registers a new instance under folder (made when missing); none when the folder cannot
    // be written.
    static std::unique_ptr<ProgramInstance> Register(const std::filesystem::path& folder);

    ProgramInstance(const ProgramInstance&) = delete;
    ProgramInstance& operator=(const ProgramInstance&) = delete;
    ~ProgramInstance();

    // Letters, digits and '-' only, so that it fits in a file name.
    const std::string& Id() const { return OwnId; }
    const std::filesystem::path& Folder() const { return StateFolder; }

private:
    ProgramInstance(std::filesystem::path folder, std::string id, FileLock lock)
        : StateFolder(std::move(folder)), OwnId(std::move(id)), Lock(std::move(lock)) {}

    std::filesystem::path StateFolder;
    std::string OwnId;
    FileLock Lock;
};

// Whether the instance id is still running, seen from the state folder it registered in.
bool IsInstanceRunning(const std::filesystem::path& folder, const std::string& id);

// Removes the registrations that instances which died left in folder; their ids stay dead.
void ForgetDeadInstances(const std::filesystem::path& folder);
