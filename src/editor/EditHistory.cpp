#include "editor/EditHistory.h"

void EditHistory::Add(EditStep step) {
    Steps.resize(Position);
    if (SavedPosition && *SavedPosition > Position) {
        SavedPosition.reset();
    }
    Steps.push_back(std::move(step));
    ++Position;
    MergeOpen = true;
}

bool EditHistory::Continues(const EditStep& step) const {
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
    Position = 0;
    SavedPosition = 0;
    MergeOpen = false;
}

namespace {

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

} // namespace

size_t EditHistory::MemoryUse() const {
    size_t bytes = Steps.capacity() * sizeof(EditStep);
    for (const EditStep& step : Steps) {
        bytes += step.Name.capacity() + step.Changes.capacity() * sizeof(TableChange);
        for (const TableChange& change : step.Changes) {
            bytes += ChangeMemory(change);
        }
    }
    return bytes;
}
