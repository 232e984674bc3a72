#pragma once

#include "render/Picture.h"

#include <cstdint>
#include <vector>

// The picture as an enhanced metafile, measured against the primary screen.
std::vector<uint8_t> PictureAsEmf(const Picture& picture);
