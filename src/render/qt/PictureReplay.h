#pragma once

#include "render/Picture.h"
#include "render/Renderer.h"
#include "render/ViewState.h"

class QImage;
class QPainter;

// Paints the picture through transform, on top of whatever transform the painter already has.
// pixelsPerInch converts the picture's font points into drawing units: the screen's, on every
// target, so that text keeps its size relative to the blocks. Inverting needs a raster target.
void ReplayPicture(const Picture& picture, QPainter& painter, const PictureTransform& transform,
                   double pixelsPerInch);

// The screen's part of a redraw: clears the bitmap or keeps it, as update says, and replays
// the picture at the view's zoom and origin.
void ShowOnBitmap(QImage& bitmap, const Picture& picture, ScreenUpdate update,
                  const ViewState& view, double pixelsPerInch);
