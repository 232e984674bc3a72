// A runtime's option constant gets the program's value in place of the file's default, and
// nothing else changes.
#include "codegen/RuntimeSetting.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct SettingCase {
    std::string Runtime;
    std::string Lead;
    std::string Value;
    std::string Expected;
};

TEST(RuntimeSettingTest, TheValueAfterTheLeadIsReplaced) {
    const SettingCase cases[] = {
        {"X = 1\nA = 0  # komentarz\n", "A = ", "-7", "X = 1\nA = -7  # komentarz\n"},
        {"const bool D = true; // x", "D = ", "false", "const bool D = false; // x"},
        {"  V = -12; { x }", "V = ", "2147483647", "  V = 2147483647; { x }"},
        {"N = SOME_NAME", "N = ", "0", "N = 0"},
        {"N = ;", "N = ", "5", "N = 5;"},
    };
    for (const SettingCase& c : cases) {
        EXPECT_EQ(WithSetting(c.Runtime, c.Lead, c.Value), c.Expected) << c.Runtime;
    }
}

// A runtime that lost its setting, or sets it twice, would give programs the wrong value.
TEST(RuntimeSettingTest, ALeadMissingOrThereTwiceThrows) {
    EXPECT_THROW(WithSetting("B = 0\n", "A = ", "1"), std::logic_error);
    EXPECT_THROW(WithSetting("A = 0\nA = 0\n", "A = ", "1"), std::logic_error);
    EXPECT_THROW(WithSetting("", "A = ", "1"), std::logic_error);
}

} // namespace
