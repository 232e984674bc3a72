// Every picture file written for the sample flowcharts: well formed, and drawn where the screen
// draws the same blocks.
#include "FileSizeLimit.h"
#include "core/AlgFile.h"
#include "render/ExportRecording.h"
#include "render/Renderer.h"
#include "render/ViewState.h"
#include "render/qt/PictureFile.h"
#include "render/qt/PictureReplay.h"
#include "render/qt/QtTextMetrics.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ExportedExample {
    Flowchart Chart;
    Picture Whole;
};

ExportedExample Load(const std::string& name) {
    ExportedExample example;
    EXPECT_EQ(ReadAlgFile(std::string(TRELINDO_EXAMPLES) + "/" + name, example.Chart),
              AlgFileStatus::Ok);
    example.Whole =
        RecordWholeFlowchart(example.Chart, Options{}, QtTextMetrics(ScreenPixelsPerInch()));
    return example;
}

// The flowchart as the work area shows it at zoom percent, scrolled to the drawing's corner.
QImage ScreenImage(const Flowchart& chart, int zoom, QSize size) {
    const QtTextMetrics metrics(ScreenPixelsPerInch());
    ViewState view;
    UpdateExtent(chart, view);
    view.Scale = zoom;
    view.OriginX = -view.ExtentMinX;
    view.OriginY = -view.ExtentMinY;
    const EditOverlay nothingSelected;
    const Options options;
    RendererState state;
    Picture picture;
    Redraw(rmNormal, chart, {view, nothingSelected, {}, options, metrics}, state, picture);
    QImage bitmap(size, QImage::Format_RGB32);
    PictureReplayer replayer(ScreenPixelsPerInch());
    ShowOnBitmap(bitmap, picture, ScreenUpdate::ClearBitmap, view, replayer);
    return bitmap;
}

// Black ink only: the grey hatch of helper nodes is laid from the brush's origin, which is not
// where a block is.
bool Inked(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qGray(image.pixel(x, y)) < 100;
}

// Inked pixels of drawn that have no inked pixel of reference within one pixel.
int StrayPixels(const QImage& drawn, const QImage& reference) {
    int stray = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    near = Inked(reference, x + dx, y + dy);
                }
            }
            stray += Inked(drawn, x, y) && !near ? 1 : 0;
        }
    }
    return stray;
}

int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            inked += Inked(image, x, y) ? 1 : 0;
        }
    }
    return inked;
}

class ExportedFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(ExportedFiles, SvgIsXmlHoldingEveryBlockText) {
    const ExportedExample example = Load(GetParam());
    const QByteArray svg = PictureFileBytes(example.Whole, ExportFormat::Svg, {}, "schemat");
    QXmlStreamReader xml(svg);
    QStringList texts;
    QString viewBox;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("svg")) {
            viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("text")) {
            texts << xml.readElementText();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Half a unit of room around the frame holds the outermost lines whole.
    EXPECT_EQ(viewBox.toStdString(), QStringLiteral("-0.5 -0.5 %1 %2")
                                         .arg(example.Whole.Frame.Width + 1)
                                         .arg(example.Whole.Frame.Height + 1)
                                         .toStdString());
    for (int32_t i = 1; i <= example.Chart.Count(); ++i) {
        for (const std::string& line : DisplayLines(example.Chart[i].TextBytes())) {
            const QString shown = FromWindows1250(line);
            EXPECT_TRUE(texts.contains(shown)) << "block " << i << ": " << shown.toStdString();
        }
    }
}

TEST_P(ExportedFiles, PdfIsOnePageAsLargeAsTheScreenShowsIt) {
    const ExportedExample example = Load(GetParam());
    const QString pdf =
        QString::fromLatin1(PictureFileBytes(example.Whole, ExportFormat::Pdf, {}, "schemat"));
    ASSERT_TRUE(pdf.startsWith(QLatin1String("%PDF-")));
    EXPECT_TRUE(pdf.trimmed().endsWith(QLatin1String("%%EOF")));
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(pdf);
    ASSERT_TRUE(box.hasMatch());
    // Page sizes come in whole points.
    const double pointsPerUnit = 72.0 / ScreenPixelsPerInch();
    EXPECT_NEAR(box.captured(1).toDouble(), (example.Whole.Frame.Width + 1) * pointsPerUnit, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), (example.Whole.Frame.Height + 1) * pointsPerUnit, 0.5);
}

// Twice and three times the screen's size, on white or see-through, as the export dialog offers.
TEST_P(ExportedFiles, PngHasTheSizeOfItsScaleAndItsBackground) {
    const ExportedExample example = Load(GetParam());
    for (const int scale : {100, 200, 300}) {
        for (const bool transparent : {false, true}) {
            const QImage png = QImage::fromData(
                PictureFileBytes(example.Whole, ExportFormat::Png, {scale, transparent}, ""),
                "PNG");
            ASSERT_FALSE(png.isNull()) << scale;
            // One unit more than the frame holds the outlines on its right and bottom edges.
            EXPECT_EQ(png.width(), std::lround((example.Whole.Frame.Width + 1) * scale / 100.0));
            EXPECT_EQ(png.height(), std::lround((example.Whole.Frame.Height + 1) * scale / 100.0));
            EXPECT_EQ(png.hasAlphaChannel(), transparent) << scale;
            // The bottom-left corner lies outside every block and connector of the examples.
            EXPECT_EQ(png.pixelColor(0, png.height() - 1),
                      transparent ? QColor(Qt::transparent) : QColor(Qt::white))
                << scale;
        }
    }
}

TEST_P(ExportedFiles, PngDrawsWhatTheScreenDrawsWhereItDrawsIt) {
    const ExportedExample example = Load(GetParam());
    for (const int zoom : {100, 200}) {
        const QImage png = QImage::fromData(
            PictureFileBytes(example.Whole, ExportFormat::Png, {zoom, false}, ""), "PNG");
        const QImage screen = ScreenImage(example.Chart, zoom, png.size());
        EXPECT_GT(InkedPixels(png), 1000) << zoom;
        EXPECT_EQ(StrayPixels(png, screen), 0) << zoom;
        EXPECT_EQ(StrayPixels(screen, png), 0) << zoom;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExportedFiles,
                         ::testing::Values("suma.alg", "najwieksza.alg", "sortowanie.alg",
                                           "odliczanie.alg"));

// A picture is written as a flowchart is saved: whole or not at all, and only into a file.
TEST(SaveWholeFileTest, AFullDiskOrAPipeLeavesWhatWasThere) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("trelindo-picture-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const QString old = QString::fromStdString((dir / "old.png").string());
    ASSERT_TRUE(SaveWholeFile(old, "old picture"));
    {
        const FileSizeLimit full(4);
        EXPECT_FALSE(SaveWholeFile(old, QByteArray(100, 'x')));
    }
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old picture"));

    const std::filesystem::path pipe = dir / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(SaveWholeFile(QString::fromStdString(pipe.string()), "picture"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::filesystem::remove_all(dir);
}

} // namespace
