#include "app/headless/OffscreenText.h"

#include "render/qt/FontSubstitutes.h"

namespace {

int WithoutDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return 1;
}

// The fonts are substituted before anything measures with them.
double PixelsPerInchWithFonts() {
    SubstituteMissingFonts();
    return ScreenPixelsPerInch();
}

} // namespace

OffscreenText::OffscreenText(char** argv)
    : Argc(WithoutDisplay()), Application(Argc, argv), Measured(PixelsPerInchWithFonts()) {}
