/*
 * Splits every block's text into lines once, and marks the lines that do not parse as skipped. It
 * also counts the places where a run can stand.
 */
#include "interp/RunLines.h"

#include "interp/LineParser.h"
#include "interp/LineText.h"

#include <variant>

std::vector<std::string> SplitBlockText(std::string_view text) {
    const std::vector<std::string_view> lines = LineViews(text);
    return {lines.begin(), lines.end()};
}

// The outer vector has one more entry than there are blocks, so block numbers index it directly.
RunLines::RunLines(const Flowchart& chart) : Blocks(static_cast<size_t>(chart.Count()) + 1) {
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        std::vector<Line>& lines = Blocks[static_cast<size_t>(block)];
        for (std::string& text : SplitBlockText(chart[block].TextBytes())) {
            const bool instruction =
                !std::holds_alternative<SkippedLine>(ParseLine(chart[block].Kind, text));
            lines.push_back({std::move(text), instruction});
        }
        // Each block adds one position per line and one for leaving it, so a block of 3 lines
        // gives 4.
        PositionCount += static_cast<int64_t>(lines.size()) + 1;
    }
}
