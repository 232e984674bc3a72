// Every flowchart that comes with the program exported as a PNG picture: its blocks hold their
// texts and lie apart, so that a class reads each one on a projector.
#include "core/AlgFile.h"
#include "render/BlockLayout.h"
#include "render/ExportRecording.h"
#include "render/qt/PictureFile.h"
#include "render/qt/QtTextMetrics.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST(LessonPictures, BlocksHoldTheirTextsAndLieApart) {
    const QtTextMetrics metrics(ScreenPixelsPerInch());
    const TextSizer sizer(metrics);
    int examples = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TRELINDO_EXAMPLES)) {
        if (entry.path().extension() != ".alg") {
            continue;
        }
        ++examples;
        SCOPED_TRACE(entry.path().string());
        Flowchart chart;
        ASSERT_EQ(ReadAlgFile(entry.path(), chart), AlgFileStatus::Ok);
        const Picture picture = RecordWholeFlowchart(chart, Options{}, metrics);
        QImage image;
        ASSERT_TRUE(
            image.loadFromData(PictureFileBytes(picture, ExportFormat::Png, {}, {}), "PNG"));
        for (int32_t i = 1; i <= chart.Count(); ++i) {
            TBlock fitted = chart[i];
            FitBlock(fitted, i, sizer, {});
            EXPECT_EQ(fitted.Width, chart[i].Width) << "block " << i;
            EXPECT_EQ(fitted.Height, chart[i].Height) << "block " << i;
            for (int32_t j = i + 1; j <= chart.Count(); ++j) {
                EXPECT_FALSE(Overlap(BlockRect(chart[i]), BlockRect(chart[j])))
                    << "blocks " << i << " and " << j;
            }
        }
    }
    EXPECT_GE(examples, 40);
}

} // namespace
