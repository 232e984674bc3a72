#pragma once

#include "core/SaveAnswer.h"

#include <optional>
#include <string>

// What the document commands need of the window: questions, dialogs and what follows the
// document list. Names are UTF-8.
class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // Whether the modified flowchart is to be saved first.
    virtual SaveAnswer AskToSave(const std::string& caption, const std::string& text) = 0;
    virtual void ShowNotice(const std::string& caption, const std::string& text) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Confirm(const std::string& caption, const std::string& text) = 0;
    // The file changed on disk since it was read or written here: save over it anyway, save
    // under another name, or neither.
    enum class ChangedFileAnswer { SaveOver, SaveAs, Cancel };
    virtual ChangedFileAnswer AskSaveOverChanged(const std::string& name) = 0;
    virtual std::optional<std::string> AskFileToOpen() = 0;
    virtual std::optional<std::string> AskFileToSave() = 0;

    // The caption, the panels, the menus and the document list's items follow the list.
    virtual void UpdateDocumentUi() = 0;
    // The caption and the list's items only, when the open state did not change.
    virtual void UpdateDocumentNames() = 0;
    virtual void HideRunAndCodeWindows() = 0;
    // Another flowchart, or none, is in memory: what the last run left is gone.
    virtual void FlowchartReplaced() = 0;
    // The file was read or written whole: the recent files list it first.
    virtual void FileUsed(const std::string& name) = 0;
};
