// One application for every test of render_qt_tests: fonts need it, and the offscreen platform
// needs no display.
#include "render/qt/FontSubstitutes.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        App = std::make_unique<QGuiApplication>(Argc, Argv);
        // Measured as the program measures.
        SubstituteMissingFonts();
    }
    void TearDown() override { App.reset(); }

private:
    int Argc = 1;
    char Name[16] = "replay_tests";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QGuiApplication> App;
};

[[maybe_unused]] const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
