#pragma once

#include "core/Flowchart.h"

#include <cstdint>
#include <string>

// A block as a screen reader says it, in UTF-8: its number, kind and text, then where its exits
// lead, e.g. "Blok 4, warunek: i<=n; Tak: blok 5, Nie: blok 7".
std::string DescribeBlock(const Flowchart& chart, int32_t block);
