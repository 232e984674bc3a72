/*
 * Declares the Qt side of DocumentUi. It holds references to the window's actions, the document
 * list and the attached windows; it owns none of them, so each must outlive the bridge. The two
 * listeners are set after construction and are called from FlowchartReplaced and FileUsed.
 */
#pragma once

#include "app/DocumentUi.h"

#include <functional>

struct DocumentList;
class QFileDialog;
class WindowActions;
struct AttachedWindows;

// The document commands' view of the main window: its dialogs and menus.
class DocumentBridge : public DocumentUi {
public:
    DocumentBridge(WindowActions& window, const DocumentList& documents,
                   const AttachedWindows& windows)
        : Window(window), Documents(documents), Windows(windows) {}

    SaveAnswer AskToSave(const std::string& caption, const std::string& text) override;
    bool Confirm(const std::string& caption, const std::string& text) override;
    ChangedFileAnswer AskSaveOverChanged(const std::string& name) override;
    void ShowNotice(const std::string& caption, const std::string& text) override;
    std::optional<std::string> AskFileToOpen() override;
    std::optional<std::string> AskFileToSave() override;
    void UpdateDocumentUi() override;
    void UpdateDocumentNames() override;
    void HideRunAndCodeWindows() override;
    void FlowchartReplaced() override;
    void FileUsed(const std::string& name) override;

    // Each setter replaces any earlier listener: there is one listener per event, and the last one
    // set wins.
    void OnFileUsed(std::function<void(const std::string&)> listener) {
        FileUsedListener = std::move(listener);
    }
    void OnFlowchartReplaced(std::function<void()> listener) {
        ReplacedListener = std::move(listener);
    }

private:
    std::optional<std::string> RunFileDialog(QFileDialog& dialog);

    WindowActions& Window;
    const DocumentList& Documents;
    const AttachedWindows& Windows;
    std::function<void(const std::string&)> FileUsedListener;
    std::function<void()> ReplacedListener;
};
