/*
 * Answers the document commands' DocumentUi calls with Qt dialogs parented to the main window's
 * widget. List and name refreshes are forwarded to WindowActions. Flowchart-replaced and file-used
 * events go to listeners set on the bridge. Text crosses between std::string and QString as UTF-8.
 * Both file dialogs pass through RunFileDialog, which lets PrepareFileDialog adjust them from the
 * document list before they are shown.
 */
#include "app/DocumentBridge.h"

#include "app/FileDialogs.h"
#include "app/WindowActions.h"
#include "core/DocumentList.h"
#include "windows/MessageDialogs.h"
#include "windows/Tcode.h"
#include "windows/Trun.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

SaveAnswer DocumentBridge::AskToSave(const std::string& caption, const std::string& text) {
    return MessageDialogs::AskToSave(true, QString::fromStdString(caption),
                                     QString::fromStdString(text));
}

bool DocumentBridge::Confirm(const std::string& caption, const std::string& text) {
    return MessageDialogs::Confirm(QString::fromStdString(caption), QString::fromStdString(text));
}

// "Zapisz jako..." is the default: it loses neither this flowchart nor what is on disk.
DocumentUi::ChangedFileAnswer DocumentBridge::AskSaveOverChanged(const std::string& name) {
    // Built here instead of through MessageDialogs because it needs three buttons with their own
    // texts. Any outcome other than the two save buttons, including Escape, ends as Cancel through
    // the final comparison.
    QMessageBox box(&Window.Widget());
    box.setObjectName(QStringLiteral("ChangedOnDisk"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Zapisz"));
    box.setText(QStringLiteral("Plik został zmieniony na dysku po otwarciu. Zapisać mimo to?"));
    box.setInformativeText(QString::fromStdString(name));
    QPushButton* over = box.addButton(QStringLiteral("Zapisz"), QMessageBox::AcceptRole);
    QPushButton* saveAs = box.addButton(QStringLiteral("Zapisz jako..."), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == over) {
        return ChangedFileAnswer::SaveOver;
    }
    return box.clickedButton() == saveAs ? ChangedFileAnswer::SaveAs : ChangedFileAnswer::Cancel;
}

void DocumentBridge::ShowNotice(const std::string& caption, const std::string& text) {
    MessageDialogs::ShowNotice(QString::fromStdString(caption), QString::fromStdString(text));
}

std::optional<std::string> DocumentBridge::RunFileDialog(QFileDialog& dialog) {
    PrepareFileDialog(dialog, Documents);
    // A dialog accepted with nothing selected counts as cancelled. Only the first selected file is
    // used, which fits the single-file modes set by both callers.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> DocumentBridge::AskFileToOpen() {
    QFileDialog od1(&Window.Widget(), QStringLiteral("Otwórz"));
    od1.setObjectName(QStringLiteral("od1"));
    od1.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only a file that exists. The second filter lets a file without the .alg
    // ending be picked too.
    od1.setFileMode(QFileDialog::ExistingFile);
    od1.setNameFilters(
        {QStringLiteral("Pliki z algorytmem (*.alg)"), QStringLiteral("Wszystkie pliki (*)")});
    return RunFileDialog(od1);
}

std::optional<std::string> DocumentBridge::AskFileToSave() {
    QFileDialog sd1(&Window.Widget(), QStringLiteral("Zapisz jako"));
    sd1.setObjectName(QStringLiteral("sd1"));
    sd1.setAcceptMode(QFileDialog::AcceptSave);
    sd1.setFileMode(QFileDialog::AnyFile);
    // Only the .alg filter is offered here; SaveAs adds the extension when the chosen name lacks
    // it.
    sd1.setNameFilter(QStringLiteral("Pliki z algorytmem (*.alg)"));
    return RunFileDialog(sd1);
}

void DocumentBridge::UpdateDocumentUi() {
    Window.UpdateDocumentUi();
}

void DocumentBridge::UpdateDocumentNames() {
    Window.UpdateDocumentNames();
}

void DocumentBridge::HideRunAndCodeWindows() {
    // The run window always exists, but the code window is made on demand: IfMade may give null,
    // and then there is nothing to hide.
    Windows.Run->hide();
    if (Tcode* code = Windows.Code.IfMade()) {
        code->hide();
    }
}

void DocumentBridge::FlowchartReplaced() {
    // With no listener set, the event is dropped without a word.
    if (ReplacedListener) {
        ReplacedListener();
    }
}

void DocumentBridge::FileUsed(const std::string& name) {
    if (FileUsedListener) {
        FileUsedListener(name);
    }
}
