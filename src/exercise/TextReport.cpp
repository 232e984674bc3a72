/*
 * Writes a check as plain text for a person: a heading naming the exercise and file, one line a
 * test with its points, then the totals.
 */
#include "exercise/CheckReport.h"
#include "exercise/ResultTexts.h"

#include <ostream>

// One line a test, its hint under a failed visible one, then the total.
void WriteTextReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result) {
    out << "Zadanie: " << heading.Title << "\nSchemat: " << heading.File << '\n';
    for (const TestResult& test : result.Tests) {
        out << (test.Passed ? "✓ " : "✗ ") << test.Name << " ("
            << PointsText(test.Points, test.MaxPoints) << " pkt)";
        if (!test.Passed) {
            // FailureText keeps a hidden test's output out of this line.
            out << ": " << FailureText(test);
        }
        out << '\n';
        if (!test.Passed && !test.Hidden && !test.Hint.empty()) {
            out << "  Wskazówka: " << test.Hint << '\n';
        }
    }
    // A cancelled check says so just before the totals line.
    if (result.Cancelled) {
        out << "Sprawdzanie przerwano.\n";
    }
    out << "Razem: zaliczone testy " << result.PassedCount() << " z " << result.Tests.size()
        << ", punkty " << PointsText(result.Points(), result.MaxPoints()) << '\n';
}
