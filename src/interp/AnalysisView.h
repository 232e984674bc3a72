#pragma once

#include <cstdint>
#include <string_view>

// The program analysis window as the interpreter sees it. The window reads the names, sizes and
// elements from the VariableStore itself, and once per display frame the rows a run changed from
// the store's change marks; these calls are what only the run knows to ask for.
// Variables are numbered from 1; variable i is shown in row i - 1.
class AnalysisView {
public:
    // As many rows as variables, but at least 20, all emptied, then RefreshVariableList.
    virtual void ResetVariableList() = 0;
    // Every variable's row shows its name and VariableRowText again.
    virtual void RefreshVariableList() = 0;
    // The variable whose array view is open, 0 while the list is shown.
    virtual int32_t ShownArray() const = 0;
    // The open array view shows the current elements of its layer again.
    virtual void RefreshArrayView() = 0;
    // The array view closes and the list is shown (ShownArray becomes 0).
    virtual void SwitchToList() = 0;
    // The line being executed (Label3); UTF-8, empty to clear it.
    virtual void SetInstructionText(std::string_view text) = 0;

protected:
    ~AnalysisView() = default;
};
