/*
 * Maps report formats to their names and writers through one table. ReportFormatNamed looks a name
 * up to get its format, and WriteReport looks a format up to call the matching writer with the
 * heading and the result.
 */
#include "exercise/CheckReport.h"

#include <algorithm>
#include <iterator>

namespace {

struct FormatEntry {
    std::string_view Name;
    ReportFormat Format;
    void (*Write)(std::ostream&, const ReportHeading&, const CheckResult&);
};

constexpr FormatEntry Formats[] = {
    {"text", ReportFormat::Text, WriteTextReport},    {"json", ReportFormat::Json, WriteJsonReport},
    {"junit", ReportFormat::Junit, WriteJunitReport}, {"tap", ReportFormat::Tap, WriteTapReport},
    {"vpl", ReportFormat::Vpl, WriteVplReport},
};

} // namespace

std::optional<ReportFormat> ReportFormatNamed(std::string_view name) {
    const auto entry =
        std::find_if(std::begin(Formats), std::end(Formats),
                     [name](const FormatEntry& format) { return format.Name == name; });
    // Names must match exactly, so "JSON" is not found; a name not in the table gives no format.
    return entry == std::end(Formats) ? std::nullopt : std::optional(entry->Format);
}

void WriteReport(std::ostream& out, ReportFormat format, const ReportHeading& heading,
                 const CheckResult& result) {
    // The table holds one entry for each of the five ReportFormat enumerators, so this lookup
    // finds a writer for every value of the enum.
    std::find_if(std::begin(Formats), std::end(Formats), [format](const FormatEntry& entry) {
        return entry.Format == format;
    })->Write(out, heading, result);
}
