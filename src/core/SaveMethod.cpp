/*
 * Writes the existing file in place when it has several names or different owners, otherwise
 * replaces it by rename.
 */
#include "core/SaveMethod.h"

SaveMethod ChooseSaveMethod(const std::optional<ExistingFile>& existing,
                            const FileOwners& created) {
    if (existing && (existing->Links > 1 || existing->Owners != created)) {
        return SaveMethod::WriteInPlace;
    }
    return SaveMethod::ReplaceByRename;
}
