#include "exercise/CheckReport.h"
#include "exercise/ResultTexts.h"
#include "exercise/TextEscaping.h"

#include <ostream>

namespace {

// Text for an attribute or an element: the five characters XML reserves as entities; control
// characters other than line breaks and tabs, which XML 1.0 cannot hold at all, as a question
// mark.
void PutEscaped(std::ostream& out, std::string_view text) {
    PutReplacing(out, text,
                 {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}},
                 [](std::ostream& stream, char c) {
                     stream << (c == '\n' || c == '\r' || c == '\t' ? c : '?');
                 });
}

void PutTest(std::ostream& out, const ReportHeading& heading, const TestResult& test) {
    out << "  <testcase classname=\"";
    PutEscaped(out, heading.File);
    out << "\" name=\"";
    PutEscaped(out, test.Name);
    out << "\">\n";
    if (!test.Passed) {
        out << "    <failure type=\"" << ReasonName(test.Reason) << "\" message=\"";
        PutEscaped(out, FailureText(test));
        out << "\">";
        if (!test.Hidden) {
            out << "Oczekiwano:\n";
            PutEscaped(out, test.Expected);
            out << "\nWypisano:\n";
            PutEscaped(out, test.Actual);
            if (!test.Hint.empty()) {
                out << "\nWskazówka: ";
                PutEscaped(out, test.Hint);
            }
        }
        out << "</failure>\n";
    }
    out << "  </testcase>\n";
}

} // namespace

// One suite, as GitLab CI and Jenkins read it: a test case a test, a failure in each failed one.
void WriteJunitReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuite name=\"";
    PutEscaped(out, heading.Title);
    out << "\" tests=\"" << result.Tests.size() << "\" failures=\""
        << result.Tests.size() - result.PassedCount() << "\" errors=\"0\" skipped=\"0\">\n";
    for (const TestResult& test : result.Tests) {
        PutTest(out, heading, test);
    }
    out << "</testsuite>\n";
}
