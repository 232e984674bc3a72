/*
 * Sets up a QFileDialog the program's way: non-native, resizable, and starting in the current
 * document's folder when that document names an existing file.
 */
#include "app/FileDialogs.h"

#include "core/DocumentList.h"

#include <QFileDialog>
#include <QFileInfo>

void PrepareFileDialog(QFileDialog& dialog, const DocumentList& documents) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setSizeGripEnabled(true);
    if (documents.IsOpen()) {
        const QFileInfo current(QString::fromStdString(documents.CurrentName()));
        if (current.isFile()) {
            dialog.setDirectory(current.absolutePath());
        }
    }
}
