/*
 * Checks that every foreground and background pair the windows pick keeps text contrast at or
 * above TextContrast, under the style's standard light palette and under a hand-built dark
 * palette. The data function builds one row per pair, and the test function measures each row.
 * Palette-dependent colours are checked against the palette's Base colour, and fixed colours
 * against their own fixed grounds. A last test checks that IsDark tells the two palettes apart.
 */
#include "windows/WindowColours.h"

#include "ColourContrast.h"

#include <QApplication>
#include <QStyle>
#include <QtTest>

namespace {

double Contrast(const QColor& a, const QColor& b) {
    // Converts Qt's 0–255 channels to the bytes Luminance takes, and then compares the two
    // luminances.
    const auto luminance = [](const QColor& c) {
        return Luminance(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                         static_cast<uint8_t>(c.blue()));
    };
    return ContrastRatio(luminance(a), luminance(b));
}

// A dark desktop scheme as such desktops give it: light text on near-black fields.
QPalette DarkScheme() {
    // QPalette built from one colour derives every role from it; the roles the test reads are then
    // overridden.
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return dark;
}

} // namespace

// Every colour the windows choose for themselves against the ground it stands on, in a light
// and a dark scheme: text at least 4.5:1.
class WindowColoursTest : public QObject {
    Q_OBJECT

private slots:
    void EveryPairIsReadable_data() {
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back");
        using namespace WindowColours;
        for (const auto& [scheme, palette] :
             {std::pair{"light", QApplication::style()->standardPalette()},
              {"dark", DarkScheme()}}) {
            const QColor base = palette.color(QPalette::Base);
            const CodeColours code = Code(palette);
            // The scheme name is captured by copy, because a structured binding cannot be captured
            // by name in C++17; rows are then named like "dark: hint".
            const auto row = [scheme = scheme](const char* what) -> QTestData& {
                return QTest::addRow("%s: %s", scheme, what);
            };
            row("warning") << Warning(palette) << base;
            row("hint") << Hint(palette) << base;
            row("code keyword") << code.Keyword << base;
            row("code number") << code.Number << base;
            row("code quote") << code.Quote << base;
            row("code comment") << code.Comment << base;
        }
        // These colours do not depend on the palette, so they are added once and not once per
        // scheme.
        QTest::addRow("expected line") << WindowColours::MarkedText << WindowColours::ExpectedMark;
        QTest::addRow("actual line") << WindowColours::MarkedText << WindowColours::ActualMark;
        QTest::addRow("help strip") << WindowColours::HelpStripText << WindowColours::HelpStrip;
        QTest::addRow("cover heading") << WindowColours::CoverText << WindowColours::Cover;
        QTest::addRow("cover quiet text") << WindowColours::CoverQuietText << WindowColours::Cover;
    }
    void EveryPairIsReadable() {
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        const double contrast = Contrast(fore, back);
        // On failure the measured ratio is printed.
        QVERIFY2(contrast >= TextContrast, qPrintable(QString::number(contrast)));
    }

    void TheSchemeIsToldByItsFields() {
        QVERIFY(!WindowColours::IsDark(QApplication::style()->standardPalette()));
        QVERIFY(WindowColours::IsDark(DarkScheme()));
    }
};

QTEST_MAIN(WindowColoursTest)
#include "WindowColoursTest.moc"
