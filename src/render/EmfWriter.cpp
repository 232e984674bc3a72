#include "render/EmfWriter.h"

#include "core/Rounding.h"
#include "core/Saturating.h"
#include "core/Windows1250.h"
#include "render/TextMetrics.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <variant>

namespace {

// Record types of the enhanced-metafile format.
enum RecordType : uint32_t {
    EmrHeader = 1,
    EmrPolygon = 3,
    EmrEof = 14,
    EmrSetBkMode = 18,
    EmrSetRop2 = 20,
    EmrSetTextColor = 24,
    EmrSetBkColor = 25,
    EmrMoveToEx = 27,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrRectangle = 43,
    EmrRoundRect = 44,
    EmrLineTo = 54,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
};

// EMR_HEADER, 108 bytes (the base header and both of its extensions):
//   0 Type  4 Size  8 Bounds (device pixels, inclusive)  24 Frame (0.01 mm)  40 Signature
//  44 Version  48 Bytes (whole file)  52 Records  56 Handles (u16)  58 Reserved (u16)
//  60 nDescription  64 offDescription  68 nPalEntries  72 Device (pixels)  80 Millimeters
//  88 cbPixelFormat  92 offPixelFormat  96 bOpenGL  100 MicrometersX  104 MicrometersY
constexpr size_t HeaderBytesAt = 48;
constexpr size_t HeaderRecordsAt = 52;
constexpr uint32_t Signature = 0x464D4520; // " EMF"
constexpr uint32_t Version = 0x00010000;

constexpr uint32_t BkTransparent = 1;
constexpr uint32_t BkOpaque = 2;
constexpr uint32_t Rop2Not = 6;
constexpr uint32_t Rop2CopyPen = 13;
constexpr uint32_t PsSolid = 0;
constexpr uint32_t PsDot = 2;
constexpr uint32_t BsSolid = 0;
constexpr uint32_t BsNull = 1;
constexpr uint32_t BsHatched = 2;
constexpr uint32_t HsFDiagonal = 2;
constexpr uint32_t StockObject = 0x80000000;
constexpr uint32_t WhiteBrush = StockObject | 0;
constexpr uint32_t BlackPen = StockObject | 7;
constexpr uint32_t NullPen = StockObject | 8;
constexpr uint32_t SystemFont = StockObject | 13;
constexpr uint32_t GmCompatible = 1;
constexpr int32_t FwNormal = 400;
constexpr uint8_t EastEuropeCharset = 238;
constexpr size_t FaceNameChars = 32;

// Each kind of object has two handle slots: the next one is created in the slot the current one
// does not use, selected, and only then is the old one deleted, as a selected object must not be.
enum ObjectKind { PenObject, BrushObject, FontObject, ObjectKinds };
constexpr uint16_t HandleCount = 1 + 2 * ObjectKinds; // handle 0 is reserved for the metafile

uint32_t ColorRef(Color c) {
    return c.R | (static_cast<uint32_t>(c.G) << 8) | (static_cast<uint32_t>(c.B) << 16);
}

struct Rect {
    int32_t Left, Top, Right, Bottom;
};

class EmfBuilder {
public:
    explicit EmfBuilder(const EmfReference& reference) : Reference(reference) {}

    std::vector<uint8_t> Build(const Picture& picture) {
        WriteHeader(picture.Frame);
        Simple(EmrSetBkMode, BkTransparent);
        Simple(EmrSetTextColor, ColorRef(Colors::Black));
        SelectPen({});
        SelectBrush({});
        SelectFont({});
        for (const PictureOp& op : picture.Ops) {
            std::visit(*this, op);
        }
        // Leave the stock objects selected, so that every object created is deleted.
        Simple(EmrSelectObject, BlackPen);
        Simple(EmrSelectObject, WhiteBrush);
        Simple(EmrSelectObject, SystemFont);
        for (const int kind : {PenObject, BrushObject, FontObject}) {
            Simple(EmrDeleteObject, Handle(kind));
        }
        const size_t eof = Begin(EmrEof);
        Put32(uint32_t{0});  // no palette entries
        Put32(uint32_t{16}); // where they would start
        Put32(uint32_t{20}); // the record's own size, last, for readers going backwards
        End(eof);
        Patch32(HeaderBytesAt, static_cast<uint32_t>(Bytes.size()));
        Patch32(HeaderRecordsAt, Records);
        return std::move(Bytes);
    }

    void operator()(const SetPenOp& op) { SelectPen(op.Value); }
    void operator()(const SetBrushOp& op) { SelectBrush(op.Value); }
    void operator()(const SetFontOp& op) { SelectFont(op.Value); }

    void operator()(const RectangleOp& op) {
        PrepareFigure();
        const size_t start = Begin(EmrRectangle);
        PutRect(Box(op.TopLeft, op.BottomRight));
        End(start);
    }

    void operator()(const RoundRectangleOp& op) {
        PrepareFigure();
        const size_t start = Begin(EmrRoundRect);
        PutRect(Box(op.TopLeft, op.BottomRight));
        Put32(op.Corner.Width);
        Put32(op.Corner.Height);
        End(start);
    }

    void operator()(const PolygonOp& op) {
        if (op.Points.empty()) {
            return;
        }
        PrepareFigure();
        Rect bounds{op.Points[0].X, op.Points[0].Y, op.Points[0].X, op.Points[0].Y};
        for (const Point p : op.Points) {
            bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y),
                      std::max(bounds.Right, p.X), std::max(bounds.Bottom, p.Y)};
        }
        const size_t start = Begin(EmrPolygon);
        PutRect(bounds);
        Put32(static_cast<uint32_t>(op.Points.size()));
        for (const Point p : op.Points) {
            Put32(p.X);
            Put32(p.Y);
        }
        End(start);
    }

    void operator()(const MoveToOp& op) { PointRecord(EmrMoveToEx, op.To); }

    void operator()(const LineToOp& op) {
        PrepareFigure();
        PointRecord(EmrLineTo, op.To);
    }

    void operator()(const FillRectangleOp& op) {
        // Without a pen a rectangle leaves its right and bottom edge unfilled, hence the + 1.
        PrepareFigure();
        Simple(EmrSelectObject, NullPen);
        const size_t start = Begin(EmrRectangle);
        const Rect box = Box(op.TopLeft, op.BottomRight);
        PutRect({box.Left, box.Top, SaturatingAdd(box.Right, 1), SaturatingAdd(box.Bottom, 1)});
        End(start);
        Simple(EmrSelectObject, Handle(PenObject));
    }

    void operator()(const TextOp& op) {
        PrepareText();
        TextLine(op.TopLeft, op.Extent, op.Text);
    }

    void operator()(const MultiLineTextOp& op) {
        const std::vector<std::string> lines = DisplayLines(op.Text);
        if (lines.empty()) {
            return;
        }
        PrepareText();
        // Every line is as high as the font, so the measured height splits evenly.
        const double lineHeight = static_cast<double>(op.Extent.Height) / lines.size();
        const Size lineExtent{op.Extent.Width, RoundHalfEven(lineHeight)};
        for (size_t i = 0; i < lines.size(); ++i) {
            const Point at{op.TopLeft.X,
                           SaturatingAdd(op.TopLeft.Y, RoundHalfEven(lineHeight * i))};
            TextLine(at, lineExtent, lines[i]);
        }
    }

private:
    const EmfReference& Reference;
    std::vector<uint8_t> Bytes;
    uint32_t Records = 0;
    int Slot[ObjectKinds] = {1, 1, 1};
    bool Created[ObjectKinds] = {};
    Pen CurrentPen;
    Brush CurrentBrush;
    uint32_t Rop2 = Rop2CopyPen;
    uint32_t BkMode = BkTransparent;
    uint32_t BkColor = ColorRef(Colors::White);

    uint32_t Handle(int kind, int slot) const { return static_cast<uint32_t>(1 + 2 * kind + slot); }
    uint32_t Handle(int kind) const { return Handle(kind, Slot[kind]); }

    static Rect Box(Point topLeft, Point bottomRight) {
        return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
    }

    double HundredthsOfMmPerPixel() const { return 2540.0 / Reference.PixelsPerInch; }

    void Put8(uint8_t value) { Bytes.push_back(value); }
    void Put16(uint16_t value) {
        Put8(static_cast<uint8_t>(value));
        Put8(static_cast<uint8_t>(value >> 8));
    }
    void Put32(uint32_t value) {
        Put16(static_cast<uint16_t>(value));
        Put16(static_cast<uint16_t>(value >> 16));
    }
    void Put32(int32_t value) { Put32(static_cast<uint32_t>(value)); }
    void PutFloat(float value) {
        uint32_t bits = 0;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        Put32(bits);
    }
    void PutRect(const Rect& r) {
        for (const int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) {
            Put32(v);
        }
    }
    void Patch32(size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            Bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        }
    }

    size_t Begin(uint32_t type) {
        const size_t start = Bytes.size();
        Put32(type);
        Put32(uint32_t{0}); // size, known at the end
        ++Records;
        return start;
    }
    void End(size_t start) {
        while (Bytes.size() % 4 != 0) {
            Put8(0);
        }
        Patch32(start + 4, static_cast<uint32_t>(Bytes.size() - start));
    }
    void Simple(uint32_t type, uint32_t value) {
        const size_t start = Begin(type);
        Put32(value);
        End(start);
    }
    void PointRecord(uint32_t type, Point p) {
        const size_t start = Begin(type);
        Put32(p.X);
        Put32(p.Y);
        End(start);
    }

    void WriteHeader(Size frame) {
        const Size screen = Reference.ScreenPixels;
        const double mmPerPixel = 25.4 / Reference.PixelsPerInch;
        const size_t start = Begin(EmrHeader);
        PutRect({0, 0, SaturatingSub(frame.Width, 1), SaturatingSub(frame.Height, 1)});
        PutRect({0, 0, RoundHalfEven(frame.Width * HundredthsOfMmPerPixel()),
                 RoundHalfEven(frame.Height * HundredthsOfMmPerPixel())});
        Put32(Signature);
        Put32(Version);
        Put32(uint32_t{0}); // bytes, known at the end
        Put32(uint32_t{0}); // records, known at the end
        Put16(HandleCount);
        Put16(0);
        Put32(uint32_t{0}); // no description
        Put32(uint32_t{0});
        Put32(uint32_t{0}); // no palette
        Put32(screen.Width);
        Put32(screen.Height);
        Put32(RoundHalfEven(screen.Width * mmPerPixel));
        Put32(RoundHalfEven(screen.Height * mmPerPixel));
        Put32(uint32_t{0}); // no pixel format
        Put32(uint32_t{0});
        Put32(uint32_t{0}); // no OpenGL records
        Put32(RoundHalfEven(screen.Width * mmPerPixel * 1000));
        Put32(RoundHalfEven(screen.Height * mmPerPixel * 1000));
        End(start);
    }

    // A new object of this kind goes into the free slot; the old one is deleted once the new one
    // is selected.
    size_t BeginObject(int kind, uint32_t type) {
        Slot[kind] = 1 - Slot[kind];
        const size_t start = Begin(type);
        Put32(Handle(kind));
        return start;
    }
    void SelectObject(int kind) {
        Simple(EmrSelectObject, Handle(kind));
        if (Created[kind]) {
            Simple(EmrDeleteObject, Handle(kind, 1 - Slot[kind]));
        }
        Created[kind] = true;
    }

    void SelectPen(const Pen& pen) {
        CurrentPen = pen;
        const size_t start = BeginObject(PenObject, EmrCreatePen);
        Put32(pen.Style == PenStyle::Dotted ? PsDot : PsSolid);
        Put32(pen.Width);
        Put32(int32_t{0}); // the height of the width is unused
        Put32(ColorRef(pen.Colour));
        End(start);
        SelectObject(PenObject);
    }

    void SelectBrush(const Brush& brush) {
        CurrentBrush = brush;
        const size_t start = BeginObject(BrushObject, EmrCreateBrushIndirect);
        switch (brush.Style) {
        case BrushStyle::Solid:
            Put32(BsSolid);
            break;
        case BrushStyle::Transparent:
            Put32(BsNull);
            break;
        case BrushStyle::ForwardDiagonalHatch:
            Put32(BsHatched);
            break;
        }
        Put32(ColorRef(brush.Colour));
        Put32(brush.Style == BrushStyle::ForwardDiagonalHatch ? HsFDiagonal : 0);
        End(start);
        SelectObject(BrushObject);
    }

    // A LOGFONT: height, width, escapement, orientation, weight, then italic, underline,
    // strike-out, charset, output precision, clip precision, quality, pitch and family, and a
    // face name of 32 UTF-16 characters.
    void SelectFont(const Font& font) {
        const size_t start = BeginObject(FontObject, EmrExtCreateFontIndirectW);
        // Negative: the character height without the internal leading, as points are.
        Put32(-RoundHalfEven(font.PointSize * Reference.PixelsPerInch / 72));
        for (int i = 0; i < 3; ++i) {
            Put32(int32_t{0});
        }
        Put32(FwNormal);
        for (const uint8_t b : {uint8_t{0}, uint8_t{0}, uint8_t{0}, EastEuropeCharset, uint8_t{0},
                                uint8_t{0}, uint8_t{0}, uint8_t{0}}) {
            Put8(b);
        }
        const size_t nameLength = std::min(font.Name.size(), FaceNameChars - 1);
        for (size_t i = 0; i < FaceNameChars; ++i) {
            Put16(i < nameLength ? Windows1250::ToUnicode(static_cast<uint8_t>(font.Name[i]))
                                 : char16_t{0});
        }
        End(start);
        SelectObject(FontObject);
    }

    void SetRop2(uint32_t mode) {
        if (Rop2 != mode) {
            Rop2 = mode;
            Simple(EmrSetRop2, mode);
        }
    }
    void SetBkMode(uint32_t mode) {
        if (BkMode != mode) {
            BkMode = mode;
            Simple(EmrSetBkMode, mode);
        }
    }

    // Figures draw with the pen's mode; the gaps of dotted pens and hatches stay see-through.
    void PrepareFigure() {
        SetRop2(CurrentPen.Mode == PenMode::Invert ? Rop2Not : Rop2CopyPen);
        SetBkMode(BkTransparent);
    }

    // Text lies on the brush colour, or on nothing while the brush is transparent.
    void PrepareText() {
        SetRop2(Rop2CopyPen);
        if (CurrentBrush.Style == BrushStyle::Transparent) {
            SetBkMode(BkTransparent);
            return;
        }
        SetBkMode(BkOpaque);
        if (BkColor != ColorRef(CurrentBrush.Colour)) {
            BkColor = ColorRef(CurrentBrush.Colour);
            Simple(EmrSetBkColor, BkColor);
        }
    }

    // EMR_EXTTEXTOUTW: 8 Bounds  24 iGraphicsMode  28 exScale  32 eyScale, then the text:
    // 36 Reference  44 Chars  48 offString  52 Options  56 Rectangle  72 offDx  76 the string.
    // No spacing array: the player spaces the characters by the font.
    void TextLine(Point at, Size extent, const std::string& text) {
        if (text.empty()) {
            return;
        }
        constexpr uint32_t stringAt = 76;
        const Rect box{at.X, at.Y, SaturatingAdd(at.X, extent.Width),
                       SaturatingAdd(at.Y, extent.Height)};
        const size_t start = Begin(EmrExtTextOutW);
        PutRect({box.Left, box.Top, SaturatingSub(box.Right, 1), SaturatingSub(box.Bottom, 1)});
        Put32(GmCompatible);
        PutFloat(static_cast<float>(HundredthsOfMmPerPixel()));
        PutFloat(static_cast<float>(HundredthsOfMmPerPixel()));
        Put32(at.X);
        Put32(at.Y);
        Put32(static_cast<uint32_t>(text.size()));
        Put32(stringAt);
        Put32(uint32_t{0}); // options: the rectangle neither clips nor fills
        PutRect(box);
        Put32(uint32_t{0}); // offDx
        for (const char c : text) {
            Put16(Windows1250::ToUnicode(static_cast<uint8_t>(c)));
        }
        End(start);
    }
};

} // namespace

std::vector<uint8_t> WriteEmf(const Picture& picture, const EmfReference& reference) {
    return EmfBuilder(reference).Build(picture);
}

std::string WithEmfExtension(std::string name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find(".emf") == std::string::npos) {
        name += ".emf";
    }
    return name;
}
