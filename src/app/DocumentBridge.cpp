#include "app/DocumentBridge.h"

#include "app/FileDialogs.h"
#include "app/Tmain.h"
#include "core/Utf8Path.h"
#include "windows/MessageDialogs.h"
#include "windows/Tcode.h"
#include "windows/Trun.h"

#include <QFileDialog>

DocumentBridge::DocumentBridge(Tmain& window) : Window(window) {}

SaveAnswer DocumentBridge::AskToSave(const std::string& caption, const std::string& text) {
    return MessageDialogs::AskToSave(Window.Document.Blocks.Modified(),
                                     QString::fromStdString(caption), QString::fromStdString(text));
}

void DocumentBridge::ShowNotice(const std::string& caption, const std::string& text) {
    MessageDialogs::ShowNotice(QString::fromStdString(caption), QString::fromStdString(text));
}

std::optional<std::string> DocumentBridge::RunFileDialog(QFileDialog& dialog) {
    PrepareFileDialog(dialog, Window.Documents);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> DocumentBridge::AskFileToOpen() {
    QFileDialog od1(&Window, QStringLiteral("Otwórz"));
    od1.setObjectName(QStringLiteral("od1"));
    od1.setAcceptMode(QFileDialog::AcceptOpen);
    od1.setFileMode(QFileDialog::ExistingFile);
    od1.setNameFilters(
        {QStringLiteral("Pliki z algorytmem (*.alg)"), QStringLiteral("Wszystkie pliki (*)")});
    return RunFileDialog(od1);
}

std::optional<std::string> DocumentBridge::AskFileToSave() {
    QFileDialog sd1(&Window, QStringLiteral("Zapisz jako"));
    sd1.setObjectName(QStringLiteral("sd1"));
    sd1.setAcceptMode(QFileDialog::AcceptSave);
    sd1.setFileMode(QFileDialog::AnyFile);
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
    Window.Run->hide();
    Window.Code->hide();
}

bool DocumentBridge::RunActive() {
    return Window.RunActive();
}

void DocumentBridge::RunNoticeBlink() {
    Window.RunNoticeBlink();
}

bool DocumentBridge::Modified() {
    return Window.Document.Blocks.Modified();
}

void DocumentBridge::SetModified(bool modified) {
    Window.Document.Blocks.SetModified(modified);
}

void DocumentBridge::ResetDocument() {
    Window.Document.ResetDocument();
}

AlgFileStatus DocumentBridge::LoadAlgFile(const std::string& name) {
    return Window.Document.LoadAlgFile(PathFromUtf8(name));
}

AlgFileStatus DocumentBridge::SaveAlgFile(const std::string& name) {
    return Window.Document.SaveAlgFile(PathFromUtf8(name));
}
