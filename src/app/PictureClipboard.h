#pragma once

#include "render/Picture.h"

#include <cstdint>
#include <vector>

class QMimeData;

// The picture as an enhanced metafile, measured against the primary screen.
std::vector<uint8_t> PictureAsEmf(const Picture& picture);

// The picture as the clipboard carries it: a metafile for programs that take one, and a bitmap,
// which most programs on Linux paste.
QMimeData* PictureMimeData(const Picture& picture);
