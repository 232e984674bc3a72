#pragma once

#include "render/Geometry.h"
#include "render/ViewState.h"
#include "render/Zoom.h"

#include <cstdint>

// The magnifier's picture of the whole flowchart, fitted into MagnifierWidth by MagnifierHeight
// pixels at the current zoom. A tall or wide drawing would be a strip there: its picture grows
// along its long side until its short side is MagnifierShortSide, up to MagnifierLongSide.
inline constexpr double MagnifierWidth = 200;
inline constexpr double MagnifierHeight = 150;
inline constexpr double MagnifierShortSide = 100;
inline constexpr double MagnifierLongSide = 450;

struct MagnifierFit {
    double Factor = 1; // screen pixels of the work area per magnifier pixel
    double Width = 0;  // of the fitted picture, magnifier pixels
    double Height = 0;
    double ExtentX = 0; // the extent's top-left corner, magnifier pixels
    double ExtentY = 0;
};

MagnifierFit FitMagnifier(const ViewState& view);

// The window that holds the fitted picture and its one-pixel frames.
Size MagnifierWindowSize(const MagnifierFit& fit);

// Where the flowchart lands in the magnifier's bitmap: drawing point (X, Y) goes to
// (OffsetX + X * ScaleX, OffsetY + Y * ScaleY). The extent fills the fitted picture but for a
// margin of 3 pixels at the left and top and 2 at the right and bottom.
struct MagnifierPlacement {
    double ScaleX = 0;
    double ScaleY = 0;
    double OffsetX = 0;
    double OffsetY = 0;
};

MagnifierPlacement PlaceInMagnifier(const ViewState& view, const MagnifierFit& fit);

// The part of the drawing the work area shows, in the magnifier's bitmap pixels, not clamped.
Rect MagnifierViewRect(const ViewState& view, const MagnifierFit& fit,
                       const WorkAreaMeasures& area);

// The rectangle's width and height, whichever way round its corners are.
PointF MagnifierRectSize(const Rect& rect);
// The centre of the rectangle: the point that opening puts under the pointer.
Point MagnifierGrabPoint(const Rect& rect);

// Keeps the rectangle 3 pixels inside the window's edges.
Rect ClampToMagnifier(Rect rect, Size window);

// The view origin that brings the centre of a view rectangle of size rectSize under window pixel
// (x, y) of the magnifier; factor is the fit's.
Point MagnifierPanOrigin(const ViewState& view, double factor, PointF rectSize, int32_t x,
                         int32_t y);
