#pragma once

#include "core/Flowchart.h"
#include "render/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class BlockExit { Next, NextAlt };

// The selection and the group around a step, restored with it.
struct SelectionSnapshot {
    int32_t SelectedBlock = 0;
    bool GroupActive = false;
    Rect GroupRect;
    int32_t GroupCount = 0;
    friend bool operator==(const SelectionSnapshot&, const SelectionSnapshot&) = default;
};

// One step's changes, each one undone by its own inverse: only the records a step touches are
// kept, and a deletion keeps the one record it removes, not the blocks it renumbers.
struct RecordChange {
    int32_t Number;
    TBlock Before;
    TBlock After;
};
struct BlockAppended {
    TBlock Record;
};
struct BlockRemoved {
    int32_t Number;
    TBlock Record;
    // Links of other blocks that pointed at the removed one, numbered as before the removal.
    std::vector<std::pair<int32_t, BlockExit>> ClearedLinks;
};
struct TableReplaced {
    Flowchart Before;
    Flowchart After;
};
using TableChange = std::variant<RecordChange, BlockAppended, BlockRemoved, TableReplaced>;

struct EditStep {
    std::string Name; // what the step did, as the undo item names it
    std::vector<TableChange> Changes;
    SelectionSnapshot SelectionBefore;
    SelectionSnapshot SelectionAfter;
    int32_t MergeKey = 0; // typing into one block merges into one step; 0: never merges
};

// The steps done and undone, and where the document was saved among them. The steps are kept
// within a memory budget: past it the oldest steps are dropped.
class EditHistory {
public:
    static constexpr size_t DefaultBudget = size_t{64} << 20;
    explicit EditHistory(size_t memoryBudget = DefaultBudget) : MemoryBudget(memoryBudget) {}

    bool CanUndo() const { return Position > 0; }
    bool CanRedo() const { return Position < Steps.size(); }
    const EditStep& NextUndo() const { return Steps[Position - 1]; }
    const EditStep& NextRedo() const { return Steps[Position]; }

    // Records a finished step after the current position; the undone steps past it go.
    void Add(EditStep step);
    // The step just done, when step continues it (the same merge key, nothing in between).
    bool Continues(const EditStep& step) const;
    EditStep& Last() { return Steps[Position - 1]; }
    // Typing that follows is a step of its own.
    void BreakMerge() { MergeOpen = false; }

    const EditStep& StepBack();
    const EditStep& StepForward();

    bool AtSavedState() const { return SavedPosition && *SavedPosition == Position; }
    void MarkSaved() { SavedPosition = Position; }
    // No state of the history is the saved one any more.
    void ForgetSaved() { SavedPosition.reset(); }
    void Clear();

    // Bytes the steps hold.
    size_t MemoryUse() const { return StepBytes + Steps.capacity() * sizeof(EditStep); }

private:
    void DropOldestBeyondBudget();

    size_t MemoryBudget;
    std::vector<EditStep> Steps;
    size_t StepBytes = 0; // what the kept steps hold besides their own slots
    size_t Position = 0;
    std::optional<size_t> SavedPosition = 0;
    bool MergeOpen = false;
};
