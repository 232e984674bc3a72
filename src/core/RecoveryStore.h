#pragma once

#include "core/ProgramInstance.h"
#include "core/RecoveryCopyFormat.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// A recovery copy found in the state folder.
struct FoundRecoveryCopy {
    std::filesystem::path File;
    std::string InstanceId;
    // None for a copy that does not load; File is then where it was moved aside.
    std::optional<RecoveryCopyContent> Content;
};

// The recovery copies of the documents with unsaved changes, one file a document in the state
// folder of the instance, named after the instance and the document's key.
class RecoveryStore {
public:
    explicit RecoveryStore(const ProgramInstance& instance) : Instance(instance) {}

    // Replaces the copy of this instance's document documentKey, durably: a crash at any point
    // leaves the previous copy whole. Never touches the document's own file.
    std::error_code Write(uint64_t documentKey, const RecoveryCopyContent& copy) const;

    // "Zapisz", "Zamknij" without saving, or exit: the document needs no copy any more.
    void Remove(uint64_t documentKey) const;

    // The copies whose instance no longer runs, oldest first, then those that do not load.
    // Those are moved into the folder "uszkodzone", never deleted, and not listed again.
    std::vector<FoundRecoveryCopy> ListOrphans() const;

    // "Odzyskaj": the copy becomes this instance's copy of document documentKey, so that it is
    // kept until that document is saved, and its content comes back. None when another instance
    // took it first or it does not load.
    std::optional<RecoveryCopyContent> Adopt(const FoundRecoveryCopy& copy,
                                             uint64_t documentKey) const;

    // "Odrzuć". ("Później" needs nothing: the copy stays, its instance stays dead, and the next
    // start offers it again.)
    static void Discard(const FoundRecoveryCopy& copy);

private:
    std::filesystem::path CopyFile(uint64_t documentKey) const;

    const ProgramInstance& Instance;
};
