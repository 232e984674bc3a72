#pragma once

#include "render/Geometry.h"

#include <cstdint>

// What a printer says of its page, in printer pixels from the paper's top-left corner.
struct PrinterPage {
    double DpiX = 0;
    double DpiY = 0;
    Size Paper;
    Point PrintableOffset; // where the printable area starts
};

// Where a drawing lands on the paper, in printer pixels from the paper's top-left corner.
struct PrintPlacement {
    Point TopLeft;
    Size Extent;
    bool Scaled = false; // shrunk to fit rather than centred at its own size
};

// On paper one drawing unit is 1/72 inch.
PointF PrinterPixelsPerUnit(const PrinterPage& page);

// A drawing that fits the printable area is centred at its own size; one that does not is
// scaled to fit and centred. The printable area is taken as the paper less its offsets on both
// sides.
PrintPlacement PlaceOnPage(Size drawing, const PrinterPage& page);
