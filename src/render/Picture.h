#pragma once

#include "render/Geometry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct Color {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Grey{128, 128, 128};
} // namespace Colors

enum class PenStyle { Solid, Dotted };
// Invert: every pixel the pen draws becomes the inverse of what is under it, so drawing the
// same figure twice leaves the target as it was.
enum class PenMode { Copy, Invert };
enum class BrushStyle { Solid, Transparent, ForwardDiagonalHatch };

struct Pen {
    Color Colour = Colors::Black;
    int32_t Width = 1;
    PenStyle Style = PenStyle::Solid;
    PenMode Mode = PenMode::Copy;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A hatch paints only its lines; what lies between them stays as it was.
struct Brush {
    Color Colour = Colors::White;
    BrushStyle Style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Points are converted at the screen's pixels per inch, so text scales with the drawing.
struct Font {
    std::string Name = "arial";
    int32_t PointSize = 9;
    friend bool operator==(const Font&, const Font&) = default;
};

struct SetPenOp {
    Pen Value;
};
struct SetBrushOp {
    Brush Value;
};
struct SetFontOp {
    Font Value;
};
// Figures are outlined with the pen and filled with the brush; the bottom-right corner is
// exclusive, as the area a figure covers is BottomRight - TopLeft.
struct RectangleOp {
    Point TopLeft;
    Point BottomRight;
};
struct RoundRectangleOp {
    Point TopLeft;
    Point BottomRight;
    Size Corner; // the ellipse that rounds each corner
};
// Closed: the last point joins the first.
struct PolygonOp {
    std::vector<Point> Points;
};
struct MoveToOp {
    Point To;
};
// A line from the current position, which then moves to To.
struct LineToOp {
    Point To;
};
// Brush only, no outline.
struct FillRectangleOp {
    Point TopLeft;
    Point BottomRight;
};
// Text is Windows-1250 bytes, drawn in the current font in the window-text colour over the
// brush colour (nothing behind it while the brush is transparent). Extent is what the text
// measured when it was recorded.
struct TextOp {
    Point TopLeft;
    Size Extent;
    std::string Text;
};
// Lines and access keys as in DisplayLines (TextMetrics.h), left-aligned, one line height apart.
struct MultiLineTextOp {
    Point TopLeft;
    Size Extent;
    std::string Text;
};

using PictureOp =
    std::variant<SetPenOp, SetBrushOp, SetFontOp, RectangleOp, RoundRectangleOp, PolygonOp,
                 MoveToOp, LineToOp, FillRectangleOp, TextOp, MultiLineTextOp>;

// A recorded drawing in drawing units, replayed onto any surface. Recording starts with
// the default pen, the default brush and the default font.
struct Picture {
    Size Frame;
    std::vector<PictureOp> Ops;

    void Clear(Size frame) {
        Frame = frame;
        Ops.clear();
    }
    template <class Op> void Add(Op&& op) { Ops.emplace_back(std::forward<Op>(op)); }
};

// Where a picture lands on a target: drawing point (X, Y) goes to
// (OffsetX + X * Scale, OffsetY + Y * Scale).
struct PictureTransform {
    double Scale = 1.0;
    double OffsetX = 0;
    double OffsetY = 0;
};
