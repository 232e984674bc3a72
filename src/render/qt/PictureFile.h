#pragma once

#include "render/ExportFormat.h"
#include "render/Picture.h"

#include <QByteArray>
#include <QString>

// Why the picture cannot be exported as format, for the user; empty when it can: a bitmap
// beyond MaxImagePixels.
QString ExportRefusal(const Picture& picture, ExportFormat format, const PngOptions& options);

// The bytes of the picture exported as format; options only shape a bitmap. Vector documents
// carry title. Empty when the bitmap could not be made.
QByteArray PictureFileBytes(const Picture& picture, ExportFormat format, const PngOptions& options,
                            const QString& title);

// Writes bytes to a file that either ends up whole or stays as it was, as a flowchart is saved;
// a device or a pipe is left alone and the save fails.
bool SaveWholeFile(const QString& name, const QByteArray& bytes);
