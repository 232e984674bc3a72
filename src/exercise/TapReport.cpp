#include "exercise/CheckReport.h"
#include "exercise/ResultTexts.h"
#include "exercise/TextEscaping.h"

#include <ostream>

namespace {

// A description ends at a line break, and a '#' in it would begin a directive.
void PutDescription(std::ostream& out, std::string_view text) {
    PutReplacing(out, text, {{'#', "\\#"}, {'\n', " "}, {'\r', " "}});
}

} // namespace

// TAP version 13, with the reason of a failure in its YAML block.
void WriteTapReport(std::ostream& out, const ReportHeading&, const CheckResult& result) {
    out << "TAP version 13\n1.." << result.Tests.size() << '\n';
    size_t number = 0;
    for (const TestResult& test : result.Tests) {
        out << (test.Passed ? "ok " : "not ok ") << ++number << " - ";
        PutDescription(out, test.Name);
        out << '\n';
        if (!test.Passed) {
            out << "  ---\n  message: ";
            PutDescription(out, FailureText(test));
            out << "\n  reason: " << ReasonName(test.Reason) << "\n  ...\n";
        }
    }
}
