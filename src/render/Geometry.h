/*
 * Plain value types for points, sizes and rectangles. The double types hold fractional
 * coordinates; the int32 types compare memberwise through defaulted equality.
 */
#pragma once

#include <cstdint>

// Coordinates in drawing units unless a name says pixels.
struct PointF {
    double X = 0;
    double Y = 0;
};

struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct RectF {
    PointF TopLeft;
    PointF BottomRight;
};

// Edges, not a width and height; nothing here keeps Left at most Right.
struct Rect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};
