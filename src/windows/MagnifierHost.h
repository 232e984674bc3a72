#pragma once

#include "render/Picture.h"
#include "render/ViewState.h"
#include "render/Zoom.h"

#include <cstdint>

// What the magnifier needs of the main window: the picture of the last redraw, the view, the
// measures of the work area, and a way to move the view.
class MagnifierHost {
public:
    virtual ~MagnifierHost() = default;

    virtual const Picture& DrawingPicture() const = 0;
    virtual const ViewState& View() const = 0;
    virtual WorkAreaMeasures WorkArea() const = 0;
    // Shows the drawing from origin (x, y), in drawing units, and redraws.
    virtual void PanTo(int32_t originX, int32_t originY) = 0;
};
