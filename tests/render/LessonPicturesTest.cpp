// Every flowchart that comes with the program exported as a PNG picture: its blocks hold their
// texts and lie apart, so that a class reads each one on a projector.
#include "core/AlgFile.h"
#include "render/BlockLayout.h"
#include "render/Connector.h"
#include "render/ExportRecording.h"
#include "render/qt/PictureFile.h"
#include "render/qt/QtTextMetrics.h"

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The examples of the start page, in the examples' folder itself, were placed by hand.
bool PlacedByHand(const fs::path& file) {
    return file.parent_path() == fs::path(TRELINDO_EXAMPLES);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The links as drawn by default, straight, each from its block to the block it leads to.
struct DrawnLink {
    int32_t From = 0;
    int32_t To = 0;
    Connector Line;
};

std::vector<DrawnLink> Links(const Flowchart& chart) {
    std::vector<DrawnLink> links;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        for (const auto& [to, link] :
             {std::pair{chart[i].Next, Link::Next}, std::pair{chart[i].NextAlt, Link::NextAlt}}) {
            if (chart.IsBlock(to)) {
                links.push_back(
                    {i, to,
                     ConnectorEnds(DrawnBox(chart[i], {}), DrawnBox(chart[to], {}), link, true)});
            }
        }
    }
    return links;
}

// An upright or level line through the inside of the rectangle.
bool Crosses(const Connector& line, const Rect& r) {
    const auto [left, right] = std::minmax(line.Start.X, line.End.X);
    const auto [top, bottom] = std::minmax(line.Start.Y, line.End.Y);
    const bool across = left < r.Right && right > r.Left && r.Top < top && top < r.Bottom;
    const bool down = top < r.Bottom && bottom > r.Top && r.Left < left && left < r.Right;
    return left == right ? down : across;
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

// Every link runs straight across or down, and past every block but its two ends.
TEST(LessonPictures, LinksRunUprightOrLevelAroundTheBlocks) {
    int links = 0;
    for (const auto& entry : fs::recursive_directory_iterator(TRELINDO_EXAMPLES)) {
        if (entry.path().extension() != ".alg" || PlacedByHand(entry.path())) {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        Flowchart chart;
        ASSERT_EQ(ReadAlgFile(entry.path(), chart), AlgFileStatus::Ok);
        for (const DrawnLink& link : Links(chart)) {
            ++links;
            const Connector& line = link.Line;
            EXPECT_TRUE(line.Start.X == line.End.X || line.Start.Y == line.End.Y)
                << "link " << link.From << " → " << link.To;
            for (int32_t k = 1; k <= chart.Count(); ++k) {
                if (k != link.From && k != link.To) {
                    EXPECT_FALSE(Crosses(line, BlockRect(chart[k])))
                        << "link " << link.From << " → " << link.To << " crosses block " << k;
                }
            }
        }
    }
    EXPECT_GT(links, 0);
}

} // namespace
