#pragma once

#include "render/ExportFormat.h"
#include "render/Picture.h"

#include <QImage>

// The picture as a bitmap of ScalePercent of its canvas, on white or on a transparent
// background, drawn as the screen draws it.
QImage PictureAsImage(const Picture& picture, const PngOptions& options);
