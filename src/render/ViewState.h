#pragma once

#include "core/Flowchart.h"
#include "render/Geometry.h"

#include <cstdint>

// What part of the flowchart the work area shows, how large, and the flowchart's extent.
struct ViewState {
    double Scale = 100.0; // percent
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    int32_t ExtentMinX = 0;
    int32_t ExtentMinY = 0;
    int32_t ExtentMaxX = 0;
    int32_t ExtentMaxY = 0;
    int32_t ExtentWidth = 0;
    int32_t ExtentHeight = 0;
    int32_t GridStep = 1; // 1: no grid
    // Percent: the zoom list's last choice, which every new or opened flowchart starts at.
    int32_t ChosenZoom = 100;
    // How much larger than the chosen zoom the screen shows everything (the projector mode's).
    double Enlargement = 1.0;
    // Kept free above the drawing's top edge, past the margin, for what is drawn over the
    // topmost block (its count).
    int32_t RoomAbove = 0;

    // Pixel of the screen bitmap where drawing point (x, y) is shown.
    PointF ToPixel(double x, double y) const;
    // Drawing point under client pixel (px, py) of the main window; toolbarHeight is the
    // height of the toolbar panel above the work area.
    Point ToDrawing(int32_t px, int32_t py, int32_t toolbarHeight) const;
    // How many drawing units a distance of that many screen pixels covers, at least one.
    int32_t DrawingUnits(int32_t pixels) const;
    // Snaps toward zero onto the grid.
    int32_t Snap(int32_t v) const { return (v / GridStep) * GridStep; }
    Point Snap(Point p) const { return {Snap(p.X), Snap(p.Y)}; }
};

// Recomputes the extent of all blocks. With no blocks only the width and height drop to 0; the
// minima and maxima keep their previous values.
void UpdateExtent(const Flowchart& chart, ViewState& view);

// Sets the extent to the given corners, each stopping at the ends of 32 bits.
void StoreExtent(ViewState& view, int64_t minX, int64_t minY, int64_t maxX, int64_t maxY);
