#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The file types a picture is exported to.
enum class ExportFormat { Emf, Svg, Pdf, Png };

// ".emf", ".svg", ".pdf" or ".png".
std::string_view ExtensionOf(ExportFormat format);

// The format named by the file name's last extension, in any case; none for any other name.
std::optional<ExportFormat> FormatOfFileName(std::string_view name);

struct ExportTarget {
    std::string Name;
    ExportFormat Format = ExportFormat::Emf;
    friend bool operator==(const ExportTarget&, const ExportTarget&) = default;
};

// Where an export chosen as format goes: a name that ends in a format's extension keeps it and
// is written in that format, so typing "schemat.pdf" wins over the chosen type; any other name
// gets the chosen format's extension (as WithEmfExtension adds it for metafiles).
ExportTarget ExportTargetOf(std::string name, ExportFormat chosen);

// How a bitmap export is drawn: its size in percent of the drawing, and whether what the
// flowchart does not cover stays see-through instead of white.
struct PngOptions {
    int32_t ScalePercent = 100;
    bool Transparent = false;
    friend bool operator==(const PngOptions&, const PngOptions&) = default;
};
