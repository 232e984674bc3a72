#include "exercise/CheckReport.h"
#include "exercise/ResultTexts.h"
#include "exercise/TextEscaping.h"

#include <ostream>

namespace {

// VPL reads one comment a line.
void PutLine(std::ostream& out, std::string_view text) {
    PutReplacing(out, text, {{'\n', " "}, {'\r', " "}});
}

} // namespace

// What Moodle's Virtual Programming Lab reads from an evaluation: a comment a test, then the
// grade, scaled from the points to the grade the activity gives at most.
void WriteVplReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result) {
    for (const TestResult& test : result.Tests) {
        out << "Comment :=>>" << (test.Passed ? "✓ " : "✗ ");
        PutLine(out, test.Name);
        out << " (" << PointsText(test.Points, test.MaxPoints) << " pkt)";
        if (!test.Passed) {
            out << ": ";
            PutLine(out, FailureText(test));
            if (!test.Hidden && !test.Hint.empty()) {
                out << ". Wskazówka: ";
                PutLine(out, test.Hint);
            }
        }
        out << '\n';
    }
    // Tests worth nothing grade all or nothing.
    const double maxPoints = result.MaxPoints();
    const double share =
        maxPoints > 0 ? result.Points() / maxPoints : (result.AllPassed() ? 1.0 : 0.0);
    out << "Grade :=>> " << DecimalText(share * heading.MaxGrade) << '\n';
}
