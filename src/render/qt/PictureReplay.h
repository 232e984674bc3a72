#pragma once

#include "render/Picture.h"
#include "render/Renderer.h"
#include "render/ViewState.h"

#include <QRectF>
#include <QRegion>
#include <QStaticText>
#include <string>
#include <unordered_map>

class QImage;
class QPainter;

// Paints pictures on any QPainter: the screen bitmap, the magnifier, a printer page, an image.
// Keep one per target that is repainted often: it remembers the layout of the texts it drew
// last time, which is most of the cost of a replay.
class PictureReplayer {
public:
    // pixelsPerInch converts the picture's font points into drawing units: the screen's, on
    // every target, so that text keeps its size relative to the blocks.
    explicit PictureReplayer(double pixelsPerInch) : Ppi(pixelsPerInch) {}

    // Paints through transform, on top of whatever transform the painter already has. Figures
    // outside the painter's viewport and clip are skipped. Inverting needs a raster target.
    void Replay(const Picture& picture, QPainter& painter, const PictureTransform& transform);

private:
    class Pass;

    // The layout of one line of text in the current font, kept until a replay does not use it.
    const QStaticText& TextLayout(const std::string& text);

    double Ppi;
    std::unordered_map<std::string, QStaticText> Texts;
    std::unordered_map<std::string, QStaticText> UnusedTexts;
};

// Qt draws outlines on a figure's exclusive bottom-right corner, one unit past the area the
// figure covers, so a surface that shows the whole picture is one unit wider and higher than the
// frame; on a vector surface every line is centred on its coordinate, so that surface starts
// half a unit before (0, 0).
QRectF PictureCanvas(const Picture& picture);

// The screen's part of a redraw: clears the bitmap or keeps it, as update says, and replays
// the picture at the view's zoom and origin.
void ShowOnBitmap(QImage& bitmap, const Picture& picture, ScreenUpdate update,
                  const ViewState& view, PictureReplayer& replayer);

// Clears and draws anew only the part of the bitmap inside area (pixels).
void RepaintOnBitmap(QImage& bitmap, const Picture& picture, const QRegion& area,
                     const ViewState& view, PictureReplayer& replayer);
