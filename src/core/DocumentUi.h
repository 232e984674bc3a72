#pragma once

#include "core/AlgFile.h"
#include "core/SaveAnswer.h"

#include <optional>
#include <string>
#include <system_error>

// What the document commands need of the window and of the flowchart in memory. Names are UTF-8.
class DocumentUi {
public:
    virtual ~DocumentUi() = default;

    // Asks only when the flowchart is modified; otherwise answers Nie at once.
    virtual SaveAnswer AskToSave(const std::string& caption, const std::string& text) = 0;
    virtual void ShowNotice(const std::string& caption, const std::string& text) = 0;
    // A yes-or-no question; true for yes.
    virtual bool Confirm(const std::string& caption, const std::string& text) = 0;
    virtual std::optional<std::string> AskFileToOpen() = 0;
    virtual std::optional<std::string> AskFileToSave() = 0;

    // The caption, the panels, the menus and the document list's items follow the list.
    virtual void UpdateDocumentUi() = 0;
    // The caption and the list's items only, when the open state did not change.
    virtual void UpdateDocumentNames() = 0;
    virtual void HideRunAndCodeWindows() = 0;

    virtual bool Modified() = 0;
    virtual void SetModified(bool modified) = 0;
    virtual void ResetDocument() = 0;
    virtual AlgFileStatus LoadAlgFile(const std::string& name) = 0;
    // The flowchart just read from the file name becomes the one in memory, unmodified: a pipe
    // could not be read a second time.
    virtual void ShowOpenedFile(const std::string& name, Flowchart chart) = 0;
    // Why the file could not be written; empty when it was.
    virtual std::error_code SaveAlgFile(const std::string& name) = 0;
};
