#pragma once

#include "render/Picture.h"

class QMimeData;

// The picture as the clipboard carries it: a metafile for programs that take one, SVG for
// drawing programs and web editors, and a bitmap, which most programs on Linux paste.
QMimeData* PictureMimeData(const Picture& picture);
