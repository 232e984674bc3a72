#pragma once

#include "render/Geometry.h"
#include "render/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

// The device a picture was recorded for: one drawing unit is one of its pixels.
struct EmfReference {
    double PixelsPerInch = 96;
    Size ScreenPixels{1920, 1080};
};

// The picture as the bytes of an enhanced-metafile (.emf) file, little-endian. Fonts are sized at
// the reference's pixels per inch, as the picture's replay sizes them.
std::vector<uint8_t> WriteEmf(const Picture& picture, const EmfReference& reference);

// The name an exported picture is saved under: ".emf" is appended unless the name holds it
// anywhere, in any case.
std::string WithEmfExtension(std::string name);
