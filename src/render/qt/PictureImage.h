#pragma once

#include "render/ExportFormat.h"
#include "render/Picture.h"

#include <QImage>

// The largest bitmap written: some 200 MB in memory while it is drawn.
constexpr qint64 MaxImagePixels = 50'000'000;

// The size in pixels of the bitmap PictureAsImage draws.
QSize ImageSize(const Picture& picture, const PngOptions& options);

// The picture as a bitmap of ScalePercent of its canvas, on white or on a transparent
// background, drawn as the screen draws it.
// A null image when it would hold more than MaxImagePixels.
QImage PictureAsImage(const Picture& picture, const PngOptions& options);
