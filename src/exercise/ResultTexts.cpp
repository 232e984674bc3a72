/*
 * Words the numbers and failure kinds that the reports share, so every report format prints them
 * alike.
 */
#include "exercise/ResultTexts.h"

#include <charconv>
#include <cmath>

std::string DecimalText(double value) {
    char text[64];
    // Rounds to two decimals, then strips trailing zeros and the point. 2.5 gives "2.50" then
    // "2.5", 3 gives "3", 66.666 gives "66.67", and a small negative that rounds to -0 gives "0".
    const auto written = std::to_chars(text, text + sizeof text, std::round(value * 100) / 100,
                                       std::chars_format::fixed, 2);
    std::string result(text, written.ptr);
    while (result.ends_with('0')) {
        result.pop_back();
    }
    if (result.ends_with('.')) {
        result.pop_back();
    }
    return result == "-0" ? "0" : result;
}

namespace {

// What each FailReason is called, by the programs and by a hidden test's line.
struct ReasonWords {
    std::string_view Name;
    std::string_view HiddenText;
};

// Indexed by the reason's numeric value, so the rows follow FailReason's order. The empty first
// row is what a passed test gets.
constexpr ReasonWords Reasons[] = {
    {{}, {}},
    {"output", "zły wynik"},
    {"error", "błąd wykonania"},
    {"steps", "przekroczono limit wykonanych instrukcji"},
    {"input", "zabrakło danych wejściowych"},
};

const ReasonWords& WordsFor(FailReason reason) {
    return Reasons[static_cast<size_t>(reason)];
}

} // namespace

std::string_view ReasonName(FailReason reason) {
    return WordsFor(reason).Name;
}

std::string FailureText(const TestResult& test) {
    return test.Hidden ? std::string(WordsFor(test.Reason).HiddenText) : test.Message;
}

std::string PointsText(double points, double maxPoints) {
    return DecimalText(points) + "/" + DecimalText(maxPoints);
}
