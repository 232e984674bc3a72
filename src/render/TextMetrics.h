#pragma once

#include "render/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

// Measures text in the drawing font. Text is Windows-1250 bytes.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // One line exactly as given: no line breaks, no access keys.
    virtual Size Measure(std::string_view text) const = 0;
};

// The lines multi-line text shows: a CR, an LF or a CR LF ends a line, and a text that ends
// with a break has no empty line after it. "&" marks the next character as an access key and
// is not shown; "&&" shows one "&".
std::vector<std::string> DisplayLines(std::string_view text);

// Width of the widest line, height the sum of the line heights; 0 by 0 for an empty text.
Size MeasureMultiLine(const TextMetrics& metrics, std::string_view text);
