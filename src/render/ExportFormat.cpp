/*
 * Maps export formats to file extensions and back, and settles the name and format an export is
 * written under. Both lookups walk one table in order, so the first extension that matches decides
 * the format.
 */
#include "render/ExportFormat.h"

#include "render/EmfWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::array<std::pair<ExportFormat, std::string_view>, 4> Extensions{{
    {ExportFormat::Emf, ".emf"},
    {ExportFormat::Svg, ".svg"},
    {ExportFormat::Pdf, ".pdf"},
    {ExportFormat::Png, ".png"},
}};

// Only the last ending.size() characters are compared. Each goes through tolower as unsigned char,
// so bytes above 127 stay valid, e.g. "Plan.PDF" ends in ".pdf".
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string_view ExtensionOf(ExportFormat format) {
    for (const auto& [known, extension] : Extensions) {
        if (known == format) {
            return extension;
        }
    }
    return {};
}

std::optional<ExportFormat> FormatOfFileName(std::string_view name) {
    for (const auto& [format, extension] : Extensions) {
        if (EndsWithIgnoringCase(name, extension)) {
            return format;
        }
    }
    return std::nullopt;
}

ExportTarget ExportTargetOf(std::string name, ExportFormat chosen) {
    if (const std::optional<ExportFormat> named = FormatOfFileName(name)) {
        return {std::move(name), *named};
    }
    // Metafiles skip appending when ".emf" appears anywhere in the name, so "a.emf.txt" stays as
    // it is.
    if (chosen == ExportFormat::Emf) {
        return {WithEmfExtension(std::move(name)), chosen};
    }
    // Other formats always get their extension appended, e.g. "plan" chosen as Png becomes
    // "plan.png".
    name += ExtensionOf(chosen);
    return {std::move(name), chosen};
}
