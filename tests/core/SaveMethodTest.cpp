/*
 * Checks which SaveMethod ChooseSaveMethod picks. Replacing by rename is chosen only when no file
 * exists yet, or when the file has one name and the same owner and group a newly created file
 * would get. Every other case writes in place.
 */
#include "core/SaveMethod.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveMethodTest, OnlyAFileOfOurOwnWithOneNameIsReplaced) {
    // This is the owner and group a file created now would get, and most rows compare the existing
    // file against it.
    const FileOwners us{1000, 1000};
    const struct {
        const char* what;
        std::optional<ExistingFile> existing;
        FileOwners created;
        SaveMethod expected;
    } cases[] = {
        {"no file yet", std::nullopt, us, SaveMethod::ReplaceByRename},
        {"ours, one name", ExistingFile{us, 1}, us, SaveMethod::ReplaceByRename},
        {"a second name", ExistingFile{us, 2}, us, SaveMethod::WriteInPlace},
        {"another user's", ExistingFile{{1001, 1000}, 1}, us, SaveMethod::WriteInPlace},
        {"another group", ExistingFile{{1000, 50}, 1}, us, SaveMethod::WriteInPlace},
        {"the group a shared folder gives",
         ExistingFile{{1000, 50}, 1},
         {1000, 50},
         SaveMethod::ReplaceByRename},
        {"root saving a user's file", ExistingFile{us, 1}, {0, 0}, SaveMethod::WriteInPlace},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseSaveMethod(c.existing, c.created), c.expected) << c.what;
    }
}

} // namespace
