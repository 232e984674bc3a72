/*
 * Tests WriteEmf by reading its bytes back as enhanced-metafile records. The Emf helper splits the
 * file into records by the type and size at the head of each, and offers little-endian reads at
 * any offset. Each test writes a Picture against a reference resolution and screen size, then
 * checks the header, record sizes and alignment, figures and text, the font, the mix mode of an
 * inverting pen and the life of every created object. WithEmfExtension is tested on a list of
 * chosen file names.
 */
#include "render/EmfWriter.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Record types and values as the enhanced-metafile format defines them.
constexpr uint32_t EmrHeader = 1, EmrPolygon = 3, EmrEof = 14, EmrSetBkMode = 18, EmrSetRop2 = 20,
                   EmrSetBkColor = 25, EmrMoveToEx = 27, EmrSelectObject = 37, EmrCreatePen = 38,
                   EmrCreateBrushIndirect = 39, EmrDeleteObject = 40, EmrRectangle = 43,
                   EmrRoundRect = 44, EmrLineTo = 54, EmrExtCreateFontIndirectW = 82,
                   EmrExtTextOutW = 84;

// At is the byte offset where the record starts; Size counts its whole length, including the
// 8-byte type and size.
struct Record {
    uint32_t Type;
    size_t At;
    uint32_t Size;
};

class Emf {
public:
    // The walk stops when fewer than 8 bytes remain. A size under 8 is still recorded, so tests
    // can see it, but it ends the walk, since stepping by it would not advance past the header.
    explicit Emf(std::vector<uint8_t> bytes) : Bytes(std::move(bytes)) {
        for (size_t at = 0; at + 8 <= Bytes.size();) {
            const Record r{U32(at), at, U32(at + 4)};
            Records.push_back(r);
            if (r.Size < 8) {
                break;
            }
            at += r.Size;
        }
    }

    // Reads little-endian, and at() throws for reads past the end, so a bad offset fails the test.
    // The top byte is widened first, because a byte promoted to int and shifted by 24 can overflow
    // int.
    uint32_t U32(size_t at) const {
        return Bytes.at(at) | Bytes.at(at + 1) << 8 | Bytes.at(at + 2) << 16 |
               static_cast<uint32_t>(Bytes.at(at + 3)) << 24;
    }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    uint16_t U16(size_t at) const {
        return static_cast<uint16_t>(Bytes.at(at) | Bytes.at(at + 1) << 8);
    }

    // Matches keep file order, so front() is the first such record and back() the last.
    std::vector<Record> OfType(uint32_t type) const {
        std::vector<Record> found;
        for (const Record& r : Records) {
            if (r.Type == type) {
                found.push_back(r);
            }
        }
        return found;
    }

    // In an ExtTextOutW record the character count sits 44 bytes in, and the string's offset,
    // counted from the record start, sits at 48. Each character is one UTF-16 unit.
    std::u16string Text(const Record& r) const {
        const uint32_t chars = U32(r.At + 44);
        const uint32_t offString = U32(r.At + 48);
        std::u16string text;
        for (uint32_t i = 0; i < chars; ++i) {
            text += static_cast<char16_t>(U16(r.At + offString + 2 * i));
        }
        return text;
    }

    std::vector<uint8_t> Bytes;
    std::vector<Record> Records;
};

// Holds one of each drawing op after Clear at 300 by 200, including a 4-point polygon and 4
// characters of text, so every record type checked below occurs.
Picture SamplePicture() {
    Picture picture;
    picture.Clear({300, 200});
    picture.Add(SetPenOp{{Colors::Blue, 2, PenStyle::Dotted, PenMode::Copy}});
    picture.Add(SetBrushOp{{Colors::Green, BrushStyle::Solid}});
    picture.Add(RectangleOp{{10, 20}, {110, 70}});
    picture.Add(RoundRectangleOp{{5, 6}, {50, 40}, {20, 16}});
    picture.Add(PolygonOp{{{30, 40}, {60, 10}, {90, 40}, {60, 70}}});
    picture.Add(MoveToOp{{1, 2}});
    picture.Add(LineToOp{{3, 4}});
    picture.Add(TextOp{{12, 22}, {40, 14}, "\xAF\xF3\xB3w"}); // "Żółw" in Windows-1250
    return picture;
}

constexpr EmfReference Reference{96, {1920, 1080}};

TEST(EmfWriterTest, HeaderDescribesTheFile) {
    const Emf emf(WriteEmf(SamplePicture(), Reference));
    ASSERT_FALSE(emf.Records.empty());
    EXPECT_EQ(emf.Records.front().Type, EmrHeader);
    EXPECT_EQ(emf.Records.front().Size, 108u);
    EXPECT_EQ(emf.U32(40), 0x464D4520u); // " EMF"
    // A space at byte 40 shows the signature is written least significant byte first.
    EXPECT_EQ(emf.Bytes[40], ' ');
    EXPECT_EQ(emf.U32(44), 0x00010000u);
    EXPECT_EQ(emf.U32(48), emf.Bytes.size());
    EXPECT_EQ(emf.U32(52), emf.Records.size());
    EXPECT_GE(emf.U16(56), 2); // handle 0 and at least one object
    // Bounds in pixels, inclusive; frame in hundredths of a millimetre at 96 pixels an inch.
    EXPECT_EQ(emf.I32(8 + 8), 299);
    EXPECT_EQ(emf.I32(8 + 12), 199);
    // The frame is in hundredths of a millimetre: 300/96*2540=7937.5 is written 7938, and 200 px
    // gives 5291.7, written 5292. The reference's 1920 by 1080 pixels come to 508 by 285.75
    // millimetres, written 508 and 286.
    EXPECT_EQ(emf.I32(24 + 8), 7938);
    EXPECT_EQ(emf.I32(24 + 12), 5292);
    EXPECT_EQ(emf.I32(72), 1920);
    EXPECT_EQ(emf.I32(76), 1080);
    EXPECT_EQ(emf.I32(80), 508);
    EXPECT_EQ(emf.I32(84), 286);
}

// Also run on an empty Picture. Sizes summing to the file length prove the walk covered every
// byte; the EOF record is 20 bytes and repeats its own size at offset 16.
TEST(EmfWriterTest, RecordsAreAlignedAndEndWithEof) {
    for (const Picture& picture : {Picture{}, SamplePicture()}) {
        const Emf emf(WriteEmf(picture, Reference));
        size_t total = 0;
        for (const Record& r : emf.Records) {
            EXPECT_EQ(r.Size % 4, 0u) << "record type " << r.Type;
            EXPECT_GE(r.Size, 8u);
            total += r.Size;
        }
        EXPECT_EQ(total, emf.Bytes.size());
        ASSERT_EQ(emf.Records.back().Type, EmrEof);
        EXPECT_EQ(emf.Records.back().Size, 20u);
        EXPECT_EQ(emf.U32(emf.Records.back().At + 16), 20u);
    }
}

// Every record of each listed type must have exactly this size. The polygon's 28 plus 8 per point
// gives 60 for 4 points; the text record's 76 plus 2 per character gives 84.
TEST(EmfWriterTest, RecordSizesFollowTheirLayouts) {
    const Emf emf(WriteEmf(SamplePicture(), Reference));
    const struct {
        uint32_t Type;
        uint32_t Size;
    } sizes[] = {{EmrCreatePen, 28},
                 {EmrCreateBrushIndirect, 24},
                 {EmrExtCreateFontIndirectW, 104},
                 {EmrSelectObject, 12},
                 {EmrDeleteObject, 12},
                 {EmrRectangle, 24},
                 {EmrRoundRect, 32},
                 {EmrMoveToEx, 16},
                 {EmrLineTo, 16},
                 {EmrSetBkMode, 12},
                 {EmrPolygon, 28 + 4 * 8},
                 {EmrExtTextOutW, 76 + 4 * 2}};
    for (const auto& expected : sizes) {
        const std::vector<Record> found = emf.OfType(expected.Type);
        ASSERT_FALSE(found.empty()) << "record type " << expected.Type;
        for (const Record& r : found) {
            EXPECT_EQ(r.Size, expected.Size) << "record type " << expected.Type;
        }
    }
}

TEST(EmfWriterTest, FiguresAndTextRoundTrip) {
    const Emf emf(WriteEmf(SamplePicture(), Reference));
    // The last pen created is the picture's: dotted, 2 wide, blue.
    const Record pen = emf.OfType(EmrCreatePen).back();
    EXPECT_EQ(emf.U32(pen.At + 12), 2u); // PS_DOT
    EXPECT_EQ(emf.I32(pen.At + 16), 2);
    // Colours are read as 0x00BBGGRR, so blue is 0x00FF0000 and the brush's green 0x00008000.
    EXPECT_EQ(emf.U32(pen.At + 24), 0x00FF0000u);
    const Record brush = emf.OfType(EmrCreateBrushIndirect).back();
    EXPECT_EQ(emf.U32(brush.At + 12), 0u); // BS_SOLID
    EXPECT_EQ(emf.U32(brush.At + 16), 0x00008000u);

    const Record rect = emf.OfType(EmrRectangle).front();
    EXPECT_EQ(emf.I32(rect.At + 8), 10);
    EXPECT_EQ(emf.I32(rect.At + 12), 20);
    EXPECT_EQ(emf.I32(rect.At + 16), 110);
    EXPECT_EQ(emf.I32(rect.At + 20), 70);
    const Record round = emf.OfType(EmrRoundRect).front();
    EXPECT_EQ(emf.I32(round.At + 24), 20);
    EXPECT_EQ(emf.I32(round.At + 28), 16);

    // Polygon bounds are the extremes of its points, (30,10) to (90,70). The count is at 24 and
    // points start at 28, so the second point (60,10) is at 28+8.
    const Record polygon = emf.OfType(EmrPolygon).front();
    EXPECT_EQ(emf.I32(polygon.At + 8), 30); // bounds
    EXPECT_EQ(emf.I32(polygon.At + 12), 10);
    EXPECT_EQ(emf.I32(polygon.At + 16), 90);
    EXPECT_EQ(emf.I32(polygon.At + 20), 70);
    EXPECT_EQ(emf.U32(polygon.At + 24), 4u);
    EXPECT_EQ(emf.I32(polygon.At + 28 + 8), 60);
    EXPECT_EQ(emf.I32(polygon.At + 28 + 12), 10);

    const Record text = emf.OfType(EmrExtTextOutW).front();
    EXPECT_EQ(emf.I32(text.At + 36), 12);
    EXPECT_EQ(emf.I32(text.At + 40), 22);
    EXPECT_EQ(emf.Text(text), u"\u017B\u00F3\u0142w");
    // Text sits on the brush colour.
    const Record bkColor = emf.OfType(EmrSetBkColor).back();
    // The background colour must be set before the text and equal the brush colour, with mode 2 in
    // force.
    EXPECT_LT(bkColor.At, text.At);
    EXPECT_EQ(emf.U32(bkColor.At + 8), 0x00008000u);
    EXPECT_EQ(emf.U32(emf.OfType(EmrSetBkMode).back().At + 8), 2u); // OPAQUE
}

// The height at 12 is negative and scales with the reference: -12 at 96 pixels an inch becomes
// -12*120/96=-15. The face name, 28 bytes further on, is read up to its terminating zero.
TEST(EmfWriterTest, FontIsArialInPixelsOfTheReference) {
    for (const double ppi : {96.0, 120.0}) {
        const Emf emf(WriteEmf(SamplePicture(), {ppi, {1920, 1080}}));
        const Record font = emf.OfType(EmrExtCreateFontIndirectW).front();
        EXPECT_EQ(emf.I32(font.At + 12), ppi == 96 ? -12 : -15);
        std::u16string face;
        for (size_t at = font.At + 12 + 28; emf.U16(at) != 0; at += 2) {
            face += static_cast<char16_t>(emf.U16(at));
        }
        EXPECT_EQ(face, u"arial");
    }
}

TEST(EmfWriterTest, InvertingPenSwitchesTheMixMode) {
    Picture picture;
    picture.Clear({100, 100});
    picture.Add(SetPenOp{{Colors::Black, 1, PenStyle::Dotted, PenMode::Invert}});
    picture.Add(RectangleOp{{1, 1}, {50, 50}});
    picture.Add(SetPenOp{});
    picture.Add(RectangleOp{{1, 1}, {50, 50}});
    const Emf emf(WriteEmf(picture, Reference));
    const std::vector<Record> modes = emf.OfType(EmrSetRop2);
    const std::vector<Record> rects = emf.OfType(EmrRectangle);
    // There must be exactly two mode changes: to inverting before the first rectangle, and back to
    // copying between the two rectangles once the default pen is set.
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(emf.U32(modes[0].At + 8), 6u); // R2_NOT
    EXPECT_LT(modes[0].At, rects[0].At);
    EXPECT_EQ(emf.U32(modes[1].At + 8), 13u); // R2_COPYPEN
    EXPECT_LT(modes[1].At, rects[1].At);
    EXPECT_GT(modes[1].At, rects[0].At);
}

// Replays records in order, keeping the handle selected for each kind and the set of live handles.
// A created handle must be free and below the header's handle count, and a deleted one must be
// live and not selected for its kind. Nothing may remain live at the end.
TEST(EmfWriterTest, ObjectsAreDeletedOnlyWhenNotSelected) {
    const Emf emf(WriteEmf(SamplePicture(), Reference));
    // The kind of each object: its creating record type, or for stock objects the kind of the
    // stock pen, brush and font used.
    std::map<uint32_t, uint32_t> kindOf{{0x80000007, EmrCreatePen},
                                        {0x80000008, EmrCreatePen},
                                        {0x80000000, EmrCreateBrushIndirect},
                                        {0x8000000D, EmrExtCreateFontIndirectW}};
    std::map<uint32_t, uint32_t> selected; // kind -> handle
    std::set<uint32_t> alive;
    for (const Record& r : emf.Records) {
        if (r.Type == EmrHeader || r.Type == EmrEof) {
            continue;
        }
        const uint32_t handle = emf.U32(r.At + 8);
        if (r.Type == EmrCreatePen || r.Type == EmrCreateBrushIndirect ||
            r.Type == EmrExtCreateFontIndirectW) {
            EXPECT_EQ(alive.count(handle), 0u) << "handle " << handle << " in use";
            EXPECT_LT(handle, emf.U16(56));
            alive.insert(handle);
            // A handle can be created again after deletion, so its kind is reassigned at each
            // creation.
            kindOf[handle] = r.Type;
        } else if (r.Type == EmrSelectObject) {
            ASSERT_TRUE(kindOf.count(handle)) << "unknown handle " << handle;
            selected[kindOf[handle]] = handle;
        } else if (r.Type == EmrDeleteObject) {
            EXPECT_NE(selected[kindOf[handle]], handle) << "deleting a selected object";
            EXPECT_EQ(alive.erase(handle), 1u);
        }
    }
    EXPECT_TRUE(alive.empty());
}

TEST(EmfWriterTest, MultiLineTextIsOneRecordALine) {
    Picture picture;
    picture.Clear({100, 100});
    picture.Add(MultiLineTextOp{{5, 10}, {30, 28}, "a=1\rb=2\r"});
    const Emf emf(WriteEmf(picture, Reference));
    const std::vector<Record> lines = emf.OfType(EmrExtTextOutW);
    // The trailing '\r' adds no empty third record. The second line keeps x at 5 and starts at y
    // 24, 14 below the box top.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(emf.Text(lines[0]), u"a=1");
    EXPECT_EQ(emf.Text(lines[1]), u"b=2");
    EXPECT_EQ(emf.I32(lines[1].At + 36), 5);
    EXPECT_EQ(emf.I32(lines[1].At + 40), 24);
}

// Chosen is the name picked, and Saved is what WithEmfExtension must return.
struct NameCase {
    const char* Chosen;
    const char* Saved;
};

class WithEmfExtensionTest : public ::testing::TestWithParam<NameCase> {};

// ".EMF" in capitals counts as present, while "/tmp/emf" has "emf" only as its name and gets
// ".emf" added.
TEST_P(WithEmfExtensionTest, AppendsOnlyWhenMissing) {
    EXPECT_EQ(WithEmfExtension(GetParam().Chosen), GetParam().Saved);
}

INSTANTIATE_TEST_SUITE_P(Names, WithEmfExtensionTest,
                         ::testing::Values(NameCase{"/tmp/schemat", "/tmp/schemat.emf"},
                                           NameCase{"/tmp/schemat.EMF", "/tmp/schemat.EMF"},
                                           NameCase{"/tmp/a.emf.bak", "/tmp/a.emf.bak"},
                                           NameCase{"/tmp/a.png", "/tmp/a.png.emf"},
                                           NameCase{"/tmp/emf", "/tmp/emf.emf"}));

} // namespace
