#include "ColourContrast.h"
#include "render/DrawingColours.h"
#include "render/GridDots.h"

#include <gtest/gtest.h>

namespace {

double Contrast(Color a, Color b) {
    return ContrastRatio(Luminance(a.R, a.G, a.B), Luminance(b.R, b.G, b.B));
}

struct ColourPair {
    const char* what;
    Color fore, back;
    double least; // TextContrast or GraphicContrast
};

// Every colour the drawing puts on the screen against what it stands on, as the marks of the
// normal look or the projector's show them.
std::vector<ColourPair> PairsOf(const ScreenMarks& look) {
    using namespace DrawingColours;
    return {
        {"text on the paper", Text, Paper, TextContrast},
        {"text on a block no test reached", Text, UnreachedFill, TextContrast},
        {"text on the coldest count", Text, HeatCold, TextContrast},
        {"text on the middle count", Text, HeatMild, TextContrast},
        {"text on the hottest count", Text, HeatHot, TextContrast},
        {"outlines and links", Pen{}.Colour, Paper, GraphicContrast},
        {"hatched node", Colors::Grey, Paper, GraphicContrast},
        {"exit handle", HandleEdge, Paper, GraphicContrast},
        {"breakpoint", BreakpointFill, Paper, GraphicContrast},
        {"grid dots", GridDotColour, Paper, GraphicContrast},
        {"selection", look.Selection, Paper, GraphicContrast},
        {"run step", look.RunStep, Paper, GraphicContrast},
        {"run error", look.RunError, Paper, GraphicContrast},
        {"focus ring", look.FocusRing, Paper, GraphicContrast},
    };
}

TEST(DrawingContrast, EveryPairIsReadableInBothLooks) {
    for (const auto& [look, name] :
         {std::pair{NormalMarks, "normal"}, {ProjectorMarks, "projector"}}) {
        for (const ColourPair& pair : PairsOf(look)) {
            EXPECT_GE(Contrast(pair.fore, pair.back), pair.least) << name << ": " << pair.what;
        }
    }
}

// The ring says where the keys act; it must not pass for the selection or a run's highlight.
TEST(DrawingContrast, TheFocusRingStandsApartFromTheOtherMarks) {
    for (const ScreenMarks& look : {NormalMarks, ProjectorMarks}) {
        for (const Color other : {look.Selection, look.RunStep, look.RunError, Colors::Black}) {
            EXPECT_NE(look.FocusRing, other);
        }
    }
}

} // namespace
