/*
 * Keeps the undo list with a current position and an optional saved position, and tracks its
 * memory as it changes. Add cuts off the undone steps and appends the new one, then drops the
 * oldest steps while over the budget. The saved position moves down with a drop, or is forgotten
 * once its state is gone.
 */
#include "editor/EditHistory.h"

namespace {

// Heap bytes a change holds beyond its variant slot: the cleared links' buffer, or the stored
// entries of both tables. The other kinds add nothing.
size_t ChangeMemory(const TableChange& change) {
    if (const auto* removed = std::get_if<BlockRemoved>(&change)) {
        return removed->ClearedLinks.capacity() * sizeof(removed->ClearedLinks[0]);
    }
    if (const auto* replaced = std::get_if<TableReplaced>(&change)) {
        return (replaced->Before.StoredEntries() + replaced->After.StoredEntries()) *
               sizeof(TBlock);
    }
    return 0;
}

size_t BytesOf(const EditStep& step) {
    size_t bytes = step.Name.capacity() + step.Changes.capacity() * sizeof(TableChange);
    for (const TableChange& change : step.Changes) {
        bytes += ChangeMemory(change);
    }
    return bytes;
}

} // namespace

void EditHistory::Add(EditStep step) {
    for (size_t undone = Position; undone < Steps.size(); ++undone) {
        StepBytes -= BytesOf(Steps[undone]);
    }
    Steps.resize(Position);
    // The saved state was one of the undone steps just cut off, so no reachable state matches it
    // any more.
    if (SavedPosition && *SavedPosition > Position) {
        SavedPosition.reset();
    }
    StepBytes += BytesOf(step);
    Steps.push_back(std::move(step));
    ++Position;
    MergeOpen = true;
    DropOldestBeyondBudget();
}

// The step just added always stays, however large.
void EditHistory::DropOldestBeyondBudget() {
    size_t dropped = 0;
    while (MemoryUse() > MemoryBudget && Steps.size() - dropped > 1) {
        StepBytes -= BytesOf(Steps[dropped]);
        ++dropped;
    }
    if (dropped == 0) {
        return;
    }
    Steps.erase(Steps.begin(), Steps.begin() + static_cast<std::ptrdiff_t>(dropped));
    Position -= dropped;
    // A saved position equal to dropped is the state before the first kept step, which undo can
    // still reach, so it becomes 0.
    if (SavedPosition && *SavedPosition >= dropped) {
        *SavedPosition -= dropped;
    } else {
        SavedPosition.reset();
    }
}

bool EditHistory::Continues(const EditStep& step) const {
    // Refusing to merge at the saved state makes typing after a save a new step, so undo can
    // return to exactly the saved text.
    return MergeOpen && step.MergeKey != 0 && CanUndo() && !CanRedo() &&
           Steps[Position - 1].MergeKey == step.MergeKey && !AtSavedState();
}

const EditStep& EditHistory::StepBack() {
    MergeOpen = false;
    return Steps[--Position];
}

const EditStep& EditHistory::StepForward() {
    MergeOpen = false;
    return Steps[Position++];
}

void EditHistory::Clear() {
    Steps.clear();
    StepBytes = 0;
    Position = 0;
    // The empty history counts as saved, so a cleared or loaded document is unmodified.
    SavedPosition = 0;
    MergeOpen = false;
}
