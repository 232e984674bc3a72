#pragma once

#include "render/ViewState.h"

// The work area's measures the zoom commands use, in pixels of the main window's client area.
struct WorkAreaMeasures {
    int32_t Width = 0;     // of the toolbar panel, which is the window's width
    int32_t StatusTop = 0; // top of the status bar
    int32_t ToolbarHeight = 0;
};

// Puts the drawing's top-left corner 10 units from the work area's left edge and 10 units and
// the room above it from its top edge.
void ShowFromTopLeft(ViewState& view);

// Fits the whole drawing into the work area with a 10-pixel margin at the top left (and the room
// above it); the scale is whatever fits, not one of the list's values.
void FitToWorkArea(ViewState& view, const WorkAreaMeasures& area);

// Sets the scale and moves the origin so that the drawing's centre is shown in the middle.
void ZoomTo(ViewState& view, double scale, const WorkAreaMeasures& area);

// The scale a turn of the zoom wheel leads to: 10 % larger or smaller for each notch (angle 120,
// in eighths of a degree), in whole percents from 10 % to 400 %. A scale already beyond a limit
// is not pulled back to it.
double WheelZoomScale(double scale, int32_t angle);

// Sets the scale and moves the origin so that the drawing point under pixel (x, y) of the work
// area stays there, give or take the rounding of the origin to whole units.
void ZoomAbout(ViewState& view, double scale, int32_t x, int32_t y);
