#include "interp/RunLines.h"

#include "interp/LineParser.h"

#include <variant>

std::vector<std::string> SplitBlockText(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\r'); end != std::string_view::npos;
         end = text.find('\r', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

RunLines::RunLines(const Flowchart& chart) : Blocks(static_cast<size_t>(chart.Count()) + 1) {
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        std::vector<Line>& lines = Blocks[static_cast<size_t>(block)];
        for (std::string& text : SplitBlockText(chart[block].TextBytes())) {
            const bool instruction =
                !std::holds_alternative<SkippedLine>(ParseLine(chart[block].Kind, text));
            lines.push_back({std::move(text), instruction});
        }
        PositionCount += static_cast<int64_t>(lines.size()) + 1;
    }
}
