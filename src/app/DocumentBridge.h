#pragma once

#include "core/DocumentUi.h"

struct DocumentList;
class QFileDialog;
class Workspace;
class WindowActions;
struct AttachedWindows;

// The document commands' view of the main window: its dialogs, menus and the flowchart in memory.
class DocumentBridge : public DocumentUi {
public:
    DocumentBridge(WindowActions& window, Workspace& document, const DocumentList& documents,
                   const AttachedWindows& windows)
        : Window(window), Document(document), Documents(documents), Windows(windows) {}

    SaveAnswer AskToSave(const std::string& caption, const std::string& text) override;
    void ShowNotice(const std::string& caption, const std::string& text) override;
    std::optional<std::string> AskFileToOpen() override;
    std::optional<std::string> AskFileToSave() override;
    void UpdateDocumentUi() override;
    void UpdateDocumentNames() override;
    void HideRunAndCodeWindows() override;
    bool RunActive() override;
    void RunNoticeBlink() override;
    bool Modified() override;
    void SetModified(bool modified) override;
    void ResetDocument() override;
    AlgFileStatus LoadAlgFile(const std::string& name) override;
    AlgFileStatus SaveAlgFile(const std::string& name) override;

private:
    std::optional<std::string> RunFileDialog(QFileDialog& dialog);

    WindowActions& Window;
    Workspace& Document;
    const DocumentList& Documents;
    const AttachedWindows& Windows;
};
