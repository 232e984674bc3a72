#include "app/InterfaceScale.h"

#include <gtest/gtest.h>

namespace {

// The chosen size becomes Qt's scale factor, unless the environment names a scale already.
TEST(InterfaceScale, ChosenSizeUnlessTheEnvironmentSetsOne) {
    const struct {
        const char* name;
        int percent;
        const char* variable; // set beforehand, or null
        const char* value;
        const char* factor; // QT_SCALE_FACTOR afterwards, or null for unset
    } cases[] = {
        {"normal size", 100, nullptr, nullptr, nullptr},
        {"a quarter larger", 125, nullptr, nullptr, "1.25"},
        {"double", 200, nullptr, nullptr, "2"},
        {"the user's factor", 150, "QT_SCALE_FACTOR", "1.75", "1.75"},
        {"the user's screen factors", 150, "QT_SCREEN_SCALE_FACTORS", "2", nullptr},
    };
    for (const auto& c : cases) {
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        if (c.variable) {
            qputenv(c.variable, c.value);
        }
        ApplyInterfaceScale(c.percent);
        if (c.factor) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.factor)) << c.name;
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) << c.name;
        }
    }
}

} // namespace
