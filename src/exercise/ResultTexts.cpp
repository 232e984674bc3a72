#include "exercise/ResultTexts.h"

#include <charconv>
#include <cmath>

std::string DecimalText(double value) {
    char text[64];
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

std::string_view ReasonName(FailReason reason) {
    switch (reason) {
    case FailReason::None:
        break;
    case FailReason::Output:
        return "output";
    case FailReason::Error:
        return "error";
    case FailReason::Steps:
        return "steps";
    case FailReason::Input:
        return "input";
    }
    return {};
}

std::string FailureText(const TestResult& test) {
    if (!test.Hidden) {
        return test.Message;
    }
    switch (test.Reason) {
    case FailReason::None:
        break;
    case FailReason::Output:
        return "zły wynik";
    case FailReason::Error:
        return "błąd wykonania";
    case FailReason::Steps:
        return "przekroczono limit wykonanych instrukcji";
    case FailReason::Input:
        return "zabrakło danych wejściowych";
    }
    return {};
}

std::string PointsText(double points, double maxPoints) {
    return DecimalText(points) + "/" + DecimalText(maxPoints);
}
