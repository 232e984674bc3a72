#pragma once

// Fonts that the program names but this system may not have get metric-compatible or close
// ones, so that text measures the same in the window and in every export.
void SubstituteMissingFonts();
