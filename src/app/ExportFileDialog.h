#pragma once

#include "render/ExportFormat.h"

#include <QString>
#include <optional>

class QWidget;
struct DocumentList;

struct ExportChoice {
    QString Name;
    ExportFormat Format = ExportFormat::Emf;
    PngOptions Png;
};

// Asks where the picture goes and, for a bitmap, at what size; none when the user cancels. The
// file's type follows its extension, or else the type chosen in the dialog.
std::optional<ExportChoice> AskExportFile(QWidget& parent, const DocumentList& documents);
