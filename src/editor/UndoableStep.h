#pragma once

#include "editor/EditorHost.h"

#include <string>
#include <utility>

// The changes made while it lives are one step of the edit history, named for the undo item
// ("Cofnij: przesunięcie bloku"), with the selection before and after it.
class UndoableStep {
public:
    UndoableStep(const EditorContext& context, std::string name, int32_t mergeKey = 0)
        : UndoableStep(context, std::move(name), SelectionOf(context.State), mergeKey) {}
    // before: the selection as it was when the user began, for a press that changed it first.
    UndoableStep(const EditorContext& context, std::string name, const SelectionSnapshot& before,
                 int32_t mergeKey = 0)
        : Context(context) {
        Context.Document.BeginStep(std::move(name), before, mergeKey);
    }
    ~UndoableStep() { Context.Document.EndStep(SelectionOf(Context.State)); }
    UndoableStep(const UndoableStep&) = delete;
    UndoableStep& operator=(const UndoableStep&) = delete;

private:
    EditorContext Context;
};
