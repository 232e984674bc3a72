/*
 * Checks that drawing options survive a save and a load through a settings file. Each case uses
 * its own temporary folder, so a fresh file starts with every option off.
 */
#include "app/PersistedSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The drawing options remembered from one start to the next: off until chosen, then as chosen.
TEST(PersistedSettings, DrawingOptionsComeBackAsSaved) {
    const struct {
        const char* name;
        // A pointer to member, so one loop tests each boolean option.
        bool Options::*option;
    } cases[] = {
        {"links at right angles", &Options::OrthogonalLinks},
        {"block numbers", &Options::ShowBlockNumbers},
        {"projector mode", &Options::Projector},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("trelindo.conf"));
        EXPECT_FALSE(PersistedSettings(file).Load().Opts.*c.option) << c.name;
        for (const bool on : {true, false}) {
            SavedSettings saved;
            saved.Opts.*c.option = on;
            // Saving and loading use separate objects, so the value has to travel through the
            // file.
            PersistedSettings(file).Save(saved);
            const SavedSettings loaded = PersistedSettings(file).Load();
            EXPECT_EQ(loaded.Opts.*c.option, on) << c.name;
            EXPECT_TRUE(loaded == saved) << c.name << ": nothing else changes with it";
        }
    }
}

} // namespace
