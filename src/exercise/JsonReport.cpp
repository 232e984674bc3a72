/*
 * Writes a check's result as one JSON object: the heading and totals, then a tests array with one
 * object a test. Every text goes through PutString.
 */
#include "exercise/CheckReport.h"
#include "exercise/ResultTexts.h"
#include "exercise/TextEscaping.h"

#include <cstdio>
#include <ostream>

namespace {

// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
void PutString(std::ostream& out, std::string_view text) {
    out << '"';
    PutReplacing(out, text,
                 {{'"', "\\\""}, {'\\', "\\\\"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}},
                 [](std::ostream& stream, char c) {
                     char escaped[8];
                     std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                     stream << escaped;
                 });
    out << '"';
}

void PutTest(std::ostream& out, const TestResult& test) {
    out << "    {\"name\": ";
    PutString(out, test.Name);
    out << ", \"hidden\": " << (test.Hidden ? "true" : "false")
        << ", \"passed\": " << (test.Passed ? "true" : "false")
        << ", \"points\": " << DecimalText(test.Points)
        << ", \"max_points\": " << DecimalText(test.MaxPoints) << ", \"reason\": ";
    if (test.Passed) {
        // A passed test has no reason, so the report writes null instead of an empty name.
        out << "null";
    } else {
        PutString(out, ReasonName(test.Reason));
    }
    out << ", \"steps\": " << test.Steps << ", \"message\": ";
    PutString(out, FailureText(test));
    // The hint, the expected output and the actual output of a hidden test are left out, so the
    // report gives none of them away.
    if (!test.Hidden) {
        out << ", \"hint\": ";
        PutString(out, test.Hint);
        out << ", \"expected\": ";
        PutString(out, test.Expected);
        out << ", \"actual\": ";
        PutString(out, test.Actual);
    }
    out << '}';
}

} // namespace

void WriteJsonReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result) {
    out << "{\n  \"title\": ";
    PutString(out, heading.Title);
    out << ",\n  \"file\": ";
    PutString(out, heading.File);
    out << ",\n  \"passed\": " << result.PassedCount() << ",\n  \"total\": " << result.Tests.size()
        << ",\n  \"points\": " << DecimalText(result.Points())
        << ",\n  \"max_points\": " << DecimalText(result.MaxPoints()) << ",\n  \"tests\": [";
    // The first test follows a bare line break and each later one a comma, so the array never ends
    // with a stray comma.
    const char* separator = "\n";
    for (const TestResult& test : result.Tests) {
        out << separator;
        PutTest(out, test);
        separator = ",\n";
    }
    out << "\n  ]\n}\n";
}
