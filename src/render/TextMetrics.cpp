/*
 * Turns multi-line text into the lines it shows, dropping the access-key ampersands, and measures
 * such text by asking TextMetrics::Measure about each line in turn.
 */
#include "render/TextMetrics.h"

#include <algorithm>

namespace {

std::string StripAccessKeys(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '&') {
            // The ampersand itself is dropped and whatever follows is kept as it is, so "&&"
            // leaves one "&". A lone "&" at the end leaves nothing.
            ++i;
            if (i == line.size()) {
                break;
            }
        }
        shown += line[i];
    }
    return shown;
}

} // namespace

std::vector<std::string> DisplayLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The loop ends as soon as the text is used up, so a final break adds no empty line and an
    // empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(StripAccessKeys(text.substr(start, end - start)));
        start = end;
        if (start < text.size()) {
            // Only CR LF counts as one break. LF CR is two breaks, with an empty line between
            // them.
            start += text.substr(start, 2) == "\r\n" ? 2 : 1;
        }
    }
    return lines;
}

Size MeasureMultiLine(const TextMetrics& metrics, std::string_view text) {
    Size extent;
    for (const std::string& line : DisplayLines(text)) {
        const Size lineSize = metrics.Measure(line);
        extent.Width = std::max(extent.Width, lineSize.Width);
        // Each line, empty ones included, adds the height Measure reports for it.
        extent.Height += lineSize.Height;
    }
    return extent;
}
