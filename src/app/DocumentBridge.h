#pragma once

#include "core/DocumentUi.h"

#include <functional>

struct DocumentList;
class QFileDialog;
class Workspace;
class WindowActions;
struct AttachedWindows;

// The document commands' view of the main window: its dialogs, menus and the flowchart in memory.
class DocumentBridge : public DocumentUi {
public:
    DocumentBridge(WindowActions& window, Workspace& work, const DocumentList& documents,
                   const AttachedWindows& windows)
        : Window(window), Work(work), Documents(documents), Windows(windows) {}

    SaveAnswer AskToSave(const std::string& caption, const std::string& text) override;
    bool Confirm(const std::string& caption, const std::string& text) override;
    void ShowNotice(const std::string& caption, const std::string& text) override;
    std::optional<std::string> AskFileToOpen() override;
    std::optional<std::string> AskFileToSave() override;
    void UpdateDocumentUi() override;
    void UpdateDocumentNames() override;
    void HideRunAndCodeWindows() override;
    bool Modified() override;
    void SetModified(bool modified) override;
    void ResetDocument() override;
    AlgFileStatus LoadAlgFile(const std::string& name) override;
    void ShowOpenedFile(const std::string& name, Flowchart chart) override;
    std::error_code SaveAlgFile(const std::string& name) override;

    // Told the name of every flowchart opened or saved whole.
    void OnFileUsed(std::function<void(const std::string&)> listener) {
        FileUsed = std::move(listener);
    }
    // Told whenever another flowchart, or an empty one, takes the place of the one in memory.
    void OnFlowchartReplaced(std::function<void()> listener) {
        FlowchartReplaced = std::move(listener);
    }

private:
    std::optional<std::string> RunFileDialog(QFileDialog& dialog);
    AlgFileStatus Used(const std::string& name, AlgFileStatus status) const;
    void Replaced() const;

    WindowActions& Window;
    Workspace& Work;
    const DocumentList& Documents;
    const AttachedWindows& Windows;
    std::function<void(const std::string&)> FileUsed;
    std::function<void()> FlowchartReplaced;
};
