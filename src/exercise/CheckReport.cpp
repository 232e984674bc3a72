#include "exercise/CheckReport.h"

std::optional<ReportFormat> ReportFormatNamed(std::string_view name) {
    if (name == "text") {
        return ReportFormat::Text;
    }
    if (name == "json") {
        return ReportFormat::Json;
    }
    if (name == "junit") {
        return ReportFormat::Junit;
    }
    if (name == "tap") {
        return ReportFormat::Tap;
    }
    if (name == "vpl") {
        return ReportFormat::Vpl;
    }
    return std::nullopt;
}

void WriteReport(std::ostream& out, ReportFormat format, const ReportHeading& heading,
                 const CheckResult& result) {
    switch (format) {
    case ReportFormat::Text:
        WriteTextReport(out, heading, result);
        break;
    case ReportFormat::Json:
        WriteJsonReport(out, heading, result);
        break;
    case ReportFormat::Junit:
        WriteJunitReport(out, heading, result);
        break;
    case ReportFormat::Tap:
        WriteTapReport(out, heading, result);
        break;
    case ReportFormat::Vpl:
        WriteVplReport(out, heading, result);
        break;
    }
}
