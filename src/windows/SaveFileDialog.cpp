/*
 * Runs a modal Qt save dialog with the given filter and default suffix, and returns the first
 * chosen path.
 */
#include "windows/SaveFileDialog.h"

#include <QFileDialog>

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& suffix) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    // No file selected counts as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}
