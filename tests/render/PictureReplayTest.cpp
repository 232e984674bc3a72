/*
 * Replays recorded Picture operations onto QImage targets and checks the pixels that result. Each
 * test builds a Picture with Add, replays it through a PictureReplayer and a QPainter onto a white
 * or filled image, then probes single pixels or scans an area. The tests cover the transform from
 * drawing units to pixels, pen width when zoomed out, the inverting pen mode, and pen and brush
 * state carried past figures that fall outside the image. They also cover text backgrounds,
 * access-key marks in measured text and the three ScreenUpdate choices of ShowOnBitmap.
 */
#include "render/qt/PictureReplay.h"

#include "render/qt/QtTextMetrics.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The same resolution goes to the replayer and to QtTextMetrics. The text test relies on this when
// it looks for glyph pixels inside an extent measured by the metrics.
constexpr double Ppi = 96;

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The painter lives only inside this call, so painting has ended before the caller reads pixels,
// and a second call paints again over the same image. Under the default transform the tests read
// drawing coordinates directly as pixels.
void Replay(const Picture& picture, QImage& image, PictureTransform transform = {}) {
    QPainter painter(&image);
    PictureReplayer(Ppi).Replay(picture, painter, transform);
}

// QRect's right and bottom are inclusive, so the loops cover exactly the area's width by height
// pixels; the scan stops at the first match.
bool AnyPixelIn(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST(PictureReplay, PlacesDrawingUnitsThroughTheTransform) {
    Picture picture;
    picture.Add(SetBrushOp{{Colors::Blue, BrushStyle::Solid}});
    picture.Add(FillRectangleOp{{10, 10}, {20, 20}});
    QImage image = WhiteImage(60, 60);
    // Scale 2 then shift (3, 4): the fill from (10, 10) to (20, 20) covers x 23 to 42 and y 24 to
    // 43. The transformed corner (43, 44) itself stays white.
    Replay(picture, image, {2.0, 3, 4});
    EXPECT_EQ(image.pixelColor(23, 24), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(42, 43), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(22, 24), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(43, 44), QColor(Qt::white));
}

// Zoomed out, a one-unit pen would cover a fraction of a pixel and come out grey.
TEST(PictureReplay, LinesStayOneFullPixelWhenZoomedOut) {
    // At 0.19 the line at y 50 lands near pixel row 9.5 and spans x 0 to 38, still crossing column
    // 20. Each scale must leave exactly one pure black pixel in that column.
    for (const double scale : {1.0, 0.5, 0.19}) {
        Picture picture;
        picture.Add(MoveToOp{{0, 50}});
        picture.Add(LineToOp{{200, 50}});
        QImage image = WhiteImage(60, 60);
        Replay(picture, image, {scale, 0, 0});
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            black += image.pixelColor(20, y) == QColor(Qt::black) ? 1 : 0;
        }
        EXPECT_EQ(black, 1) << scale;
    }
}

TEST(PictureReplay, InvertedOutlineDrawnTwiceLeavesNoTrace) {
    Picture picture;
    picture.Add(SetPenOp{{Colors::Black, 1, PenStyle::Solid, PenMode::Invert}});
    picture.Add(SetBrushOp{{Colors::White, BrushStyle::Transparent}});
    picture.Add(RectangleOp{{5, 5}, {30, 30}});
    QImage image = WhiteImage(40, 40);
    image.setPixelColor(15, 15, Qt::red);
    // Under the invert pen the white left edge turns black, while the transparent brush leaves the
    // red interior pixel alone. The second replay inverts the same pixels back, so the image
    // matches the untouched one.
    Replay(picture, image);
    EXPECT_EQ(image.pixelColor(5, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
    Replay(picture, image);
    QImage expected = WhiteImage(40, 40);
    expected.setPixelColor(15, 15, Qt::red);
    EXPECT_EQ(image, expected);
}

TEST(PictureReplay, FiguresOutsideTheTargetLeaveTheStateToTheNextOne) {
    Picture picture;
    picture.Add(SetPenOp{{Colors::Black, 1, PenStyle::Solid, PenMode::Invert}});
    picture.Add(RectangleOp{{-100, -100}, {-50, -50}});
    picture.Add(SetPenOp{{Colors::Black, 1}});
    picture.Add(SetBrushOp{{Colors::White, BrushStyle::Transparent}});
    picture.Add(RectangleOp{{5, 5}, {30, 30}});
    picture.Add(MoveToOp{{-500, 35}});
    picture.Add(LineToOp{{35, 35}});
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The first rectangle lies wholly off the image, yet the plain pen set after it must still
    // take effect. The left edge on red therefore comes out black rather than red's inverse. A
    // line starting far left of the image still reaches column 0.
    Replay(picture, image);
    EXPECT_EQ(image.pixelColor(5, 15), QColor(Qt::black)); // copied, not inverted to cyan
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(0, 35), QColor(Qt::black));
}

TEST(PictureReplay, TextBackgroundFollowsTheBrush) {
    const QtTextMetrics metrics(Ppi);
    const Size extent = metrics.Measure("Tak");
    ASSERT_GT(extent.Width, 10);
    ASSERT_GT(extent.Height, 10);
    for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::Transparent}) {
        Picture picture;
        picture.Add(SetBrushOp{{Colors::White, style}});
        picture.Add(TextOp{{5, 5}, extent, "Tak"});
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        Replay(picture, image);
        const QRect area(5, 5, extent.Width, extent.Height);
        // With a solid white brush, white shows behind the glyphs inside the measured area; with a
        // transparent brush the blue shows through. Either way the glyphs are black, and a band
        // one row clear of the extent holds no black.
        EXPECT_EQ(AnyPixelIn(image, area, Qt::white), style == BrushStyle::Solid);
        EXPECT_TRUE(AnyPixelIn(image, area, Qt::black));
        EXPECT_FALSE(AnyPixelIn(image, QRect(5, 6 + extent.Height, 50, 5), Qt::black));
    }
}

TEST(QtTextMetrics, AccessKeyMarksTakeNoRoom) {
    const QtTextMetrics metrics(Ppi);
    // A doubled ampersand measures as one literal ampersand, and a single one takes no width. In
    // the second check \r starts another line, so the height doubles.
    EXPECT_EQ(MeasureMultiLine(metrics, "T&&k"), metrics.Measure("T&k"));
    EXPECT_EQ(MeasureMultiLine(metrics, "&Tak\rab").Height, 2 * metrics.Measure("Tak").Height);
}

TEST(ShowOnBitmap, ClearsOrKeepsTheBitmap) {
    const struct {
        ScreenUpdate update;
        QColor left;
    } cases[] = {
        {ScreenUpdate::None, Qt::red},
        {ScreenUpdate::KeepBitmap, Qt::red},
        {ScreenUpdate::ClearBitmap, Qt::white},
    };
    for (const auto& c : cases) {
        QImage bitmap(20, 20, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        Picture picture;
        picture.Add(SetBrushOp{{Colors::Blue, BrushStyle::Solid}});
        picture.Add(FillRectangleOp{{0, 0}, {2, 2}});
        ViewState view;
        view.OriginX = 5;
        PictureReplayer replayer(Ppi);
        // OriginX 5 moves the fill at drawing (0, 0) to pixel 5, so pixel (0, 0) shows only what
        // the update left there. It stays red for None and KeepBitmap and turns white for
        // ClearBitmap; only None skips the replay.
        ShowOnBitmap(bitmap, picture, c.update, view, replayer);
        EXPECT_EQ(bitmap.pixelColor(0, 0), c.left);
        const bool replayed = c.update != ScreenUpdate::None;
        EXPECT_EQ(bitmap.pixelColor(5, 0), replayed ? QColor(Qt::blue) : QColor(Qt::red));
    }
}

} // namespace
