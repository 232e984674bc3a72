/*
 * Tests how an export's file name and format are settled. ExportTargetOf keeps a typed .emf, .svg,
 * .pdf or .png ending, in any letter case, along with the format it names. When the name has no
 * such ending, it appends the extension of the type chosen in the dialog. FormatOfFileName reads
 * only those four endings.
 */
#include "render/ExportFormat.h"

#include <gtest/gtest.h>

namespace {

// One row: the name as typed, the type chosen in the dialog, and the file name and format expected
// together.
struct TargetCase {
    const char* Typed;
    ExportFormat Chosen;
    ExportTarget Expected;
};

// The name a user typed and the type chosen in the dialog decide the file together.
TEST(ExportTarget, TypedExtensionWinsOverTheChosenType) {
    // An unknown suffix such as ".2" or ".pngx" stays part of the name and the chosen extension
    // goes after it. A ".emf" inside the name keeps the name unchanged only when EMF is the chosen
    // type. With PNG chosen, ".png" is still appended.
    const TargetCase cases[] = {
        {"schemat", ExportFormat::Emf, {"schemat.emf", ExportFormat::Emf}},
        {"schemat", ExportFormat::Svg, {"schemat.svg", ExportFormat::Svg}},
        {"schemat", ExportFormat::Pdf, {"schemat.pdf", ExportFormat::Pdf}},
        {"schemat", ExportFormat::Png, {"schemat.png", ExportFormat::Png}},
        {"schemat.PDF", ExportFormat::Emf, {"schemat.PDF", ExportFormat::Pdf}},
        {"schemat.png", ExportFormat::Svg, {"schemat.png", ExportFormat::Png}},
        {"praca.Svg", ExportFormat::Png, {"praca.Svg", ExportFormat::Svg}},
        // Metafiles keep their older rule: ".emf" anywhere in the name is enough.
        {"schemat.emf.kopia", ExportFormat::Emf, {"schemat.emf.kopia", ExportFormat::Emf}},
        {"schemat.emf.kopia", ExportFormat::Png, {"schemat.emf.kopia.png", ExportFormat::Png}},
        {"wersja.2", ExportFormat::Svg, {"wersja.2.svg", ExportFormat::Svg}},
        {"pdf", ExportFormat::Pdf, {"pdf.pdf", ExportFormat::Pdf}},
        {"obraz.pngx", ExportFormat::Pdf, {"obraz.pngx.pdf", ExportFormat::Pdf}},
    };
    for (const TargetCase& c : cases) {
        EXPECT_EQ(ExportTargetOf(c.Typed, c.Chosen), c.Expected) << c.Typed;
    }
}

TEST(ExportTarget, OnlyTheFourExtensionsNameAFormat) {
    EXPECT_EQ(FormatOfFileName("a/b.EMF"), ExportFormat::Emf);
    EXPECT_EQ(FormatOfFileName("uczniowie/jan.png"), ExportFormat::Png);
    // A bare "png" with no dot, a trailing slash after ".png", an unlisted extension and no
    // extension at all each give no format.
    for (const char* name : {"schemat.jpg", "schemat.alg", "schemat", "schemat.png/", "png"}) {
        EXPECT_EQ(FormatOfFileName(name), std::nullopt) << name;
    }
}

} // namespace
