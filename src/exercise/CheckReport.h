#pragma once

#include "exercise/ExerciseChecker.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// The forms of a check's result: for a person, and for the programs that collect results
// (JSON, JUnit XML for CI servers, TAP, Moodle's Virtual Programming Lab).
enum class ReportFormat { Text, Json, Junit, Tap, Vpl };

// "text", "json", "junit", "tap" or "vpl".
std::optional<ReportFormat> ReportFormatNamed(std::string_view name);

// What a report says besides the tests' results.
struct ReportHeading {
    std::string Title;    // the exercise's
    std::string File;     // the flowchart checked
    double MaxGrade = 10; // what VPL's grade is for every point
};

void WriteReport(std::ostream& out, ReportFormat format, const ReportHeading& heading,
                 const CheckResult& result);

void WriteTextReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result);
void WriteJsonReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result);
void WriteJunitReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result);
void WriteTapReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result);
void WriteVplReport(std::ostream& out, const ReportHeading& heading, const CheckResult& result);
