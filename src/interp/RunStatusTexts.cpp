/*
 * Builds the Polish status-bar messages of a run. Counts are grouped by thousands and followed by
 * the noun form Polish requires for that count. These pieces make up the end-of-run and
 * stepped-back messages, alongside the breakpoint messages.
 */
#include "interp/RunStatusTexts.h"

#include <algorithm>
#include <cstddef>

namespace {

std::string ExecutedLinesNotice(int64_t lines) {
    return " Wykonano " + GroupedNumber(lines) + " " +
           std::string(CountedNoun(lines, "instrukcję", "instrukcje", "instrukcji")) + ".";
}

} // namespace

std::string GroupedNumber(int64_t number) {
    std::string digits = std::to_string(number);
    // Inserts from the right, in every third place: "1234567" has size 7, so spaces go at 4 and
    // then 1, giving "1 234 567".
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), 1, ' ');
    }
    return digits;
}

std::string_view CountedNoun(int64_t count, std::string_view one, std::string_view few,
                             std::string_view many) {
    const int64_t tens = count % 100;
    const int64_t ones = count % 10;
    if (count == 1) {
        return one;
    }
    // 22 has ones 2 and tens 22, so it takes few. 12 has tens 12, so it takes many. 5 and 0 fall
    // to many.
    return ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? few : many;
}

std::string RunDoneText(bool showCounts, int64_t executedLines) {
    return "Algorytm został wykonany." +
           (showCounts ? ExecutedLinesNotice(executedLines) : std::string());
}

std::string SteppedBackText(int64_t executedLines, bool trimmed, size_t stepsKept) {
    std::string status = "Cofnięto." + ExecutedLinesNotice(executedLines);
    // The history was trimmed and no step is left, so the user cannot go back any further.
    if (trimmed && stepsKept == 0) {
        status += " Dalej nie można cofnąć: starsze kroki zostały zapomniane, aby zmieścić "
                  "historię w pamięci.";
    } else if (trimmed) {
        const auto steps = static_cast<int64_t>(stepsKept);
        status += " Można cofnąć jeszcze o " + GroupedNumber(steps) + " " +
                  std::string(CountedNoun(steps, "krok", "kroki", "kroków")) +
                  "; starsze zostały zapomniane.";
    }
    return status;
}

std::string BreakpointStopText(int32_t block) {
    return "Zatrzymano przed blokiem " + std::to_string(block) + " (punkt przerwania).";
}

std::string BreakpointErrorText(int32_t block, std::string_view error) {
    std::string text(error);
    std::replace(text.begin(), text.end(), '\r', ' ');
    return "Błąd w warunku punktu przerwania bloku " + std::to_string(block) + ": " + text;
}
