/*
 * Asks the user for an export file and format, and for PNG also the bitmap options. The filter
 * list is built from TypeFilters, so its order is the order shown in the dialog. After the dialog,
 * the chosen path and the filter's format go to ExportTargetOf, whose result decides the final
 * name and format.
 */
#include "app/ExportFileDialog.h"

#include "app/FileDialogs.h"
#include "windows/PngOptionsDialog.h"

#include <QFileDialog>
#include <array>
#include <utility>

namespace {

// The metafile comes first: it is what the dialog offered before the others.
const std::array<std::pair<ExportFormat, const char*>, 4> TypeFilters{{
    {ExportFormat::Emf, "Rozszerzony metaplik (*.emf)"},
    {ExportFormat::Svg, "Grafika wektorowa SVG (*.svg)"},
    {ExportFormat::Pdf, "Dokument PDF (*.pdf)"},
    {ExportFormat::Png, "Obraz PNG (*.png)"},
}};

// Maps the selected filter text back to its format by comparing it with each entry of TypeFilters;
// any text that matches none gives Emf.
ExportFormat FormatOfFilter(const QString& filter) {
    for (const auto& [format, text] : TypeFilters) {
        if (filter == QString::fromUtf8(text)) {
            return format;
        }
    }
    return ExportFormat::Emf;
}

} // namespace

std::optional<ExportChoice> AskExportFile(QWidget& parent, const DocumentList& documents) {
    QFileDialog sd2(&parent, QStringLiteral("Eksportuj do pliku"));
    sd2.setObjectName(QStringLiteral("sd2"));
    PrepareFileDialog(sd2, documents);
    sd2.setAcceptMode(QFileDialog::AcceptSave);
    sd2.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& [format, text] : TypeFilters) {
        filters << QString::fromUtf8(text);
    }
    sd2.setNameFilters(filters);
    // An accepted dialog with no selected file is treated the same as a cancel.
    if (sd2.exec() != QDialog::Accepted || sd2.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const ExportTarget target = ExportTargetOf(sd2.selectedFiles().first().toStdString(),
                                               FormatOfFilter(sd2.selectedNameFilter()));
    ExportChoice choice{QString::fromStdString(target.Name), target.Format, {}};
    // Only PNG asks for more; cancelling the options dialog cancels the whole export, not just the
    // options.
    if (choice.Format == ExportFormat::Png) {
        PngOptionsDialog png(&parent);
        if (png.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        choice.Png = png.Chosen();
    }
    return choice;
}
