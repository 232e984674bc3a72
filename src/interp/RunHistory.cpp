#include "interp/RunHistory.h"

#include "interp/VariableStore.h"

void RunHistory::Clear() {
    Steps.Clear();
    Changes.Clear();
    Recorded = 0;
    Typed.clear();
    Used = 0;
    Forgotten = false;
}

void RunHistory::KeepTyped(std::string typed) {
    Used += sizeof(int64_t) + typed.capacity();
    Typed[FirstNumber + static_cast<int64_t>(Steps.Size()) - 1] = std::move(typed);
}

void RunHistory::PendingToLast() {
    if (Empty()) {
        DropPending();
        return;
    }
    const size_t changes = Changes.Size() - Recorded;
    Steps.Back().Changes += static_cast<uint32_t>(changes);
    Recorded = Changes.Size();
    Used += changes * sizeof(StoreChange);
    KeepWithinBudget();
}

RunHistory::Step RunHistory::PopInto(VariableStore& store) {
    const Kept kept = Steps.Back();
    Steps.PopBack();
    Used -= sizeof(Kept) + kept.Changes * sizeof(StoreChange);
    store.TakeBack(Changes, Changes.Size() - Recorded + kept.Changes);
    Recorded = Changes.Size();
    Step step{FirstNumber + static_cast<int64_t>(Steps.Size()), kept.Where, {}};
    if (const auto typed = Typed.find(step.Number); typed != Typed.end()) {
        Used -= sizeof(int64_t) + typed->second.capacity();
        step.Typed = std::move(typed->second);
        Typed.erase(typed);
    }
    return step;
}

// The newest step always stays, however large, so that one can go back at least once. A
// sixteenth of the budget goes at a time, so that a run past the budget does not come here
// at every step.
void RunHistory::KeepWithinBudget() {
    const size_t target = Budget - Budget / 16;
    size_t steps = 0;
    size_t changes = 0;
    while (Used > target && steps + 1 < Steps.Size()) {
        const uint32_t stepChanges = Steps[steps].Changes;
        changes += stepChanges;
        Used -= sizeof(Kept) + stepChanges * sizeof(StoreChange);
        ++steps;
    }
    if (steps == 0) {
        return;
    }
    Steps.DropFront(steps);
    Changes.DropFront(changes);
    Recorded -= changes;
    FirstNumber += static_cast<int64_t>(steps);
    Forgotten = true;
    const auto kept = Typed.lower_bound(FirstNumber);
    for (auto typed = Typed.begin(); typed != kept; ++typed) {
        Used -= sizeof(int64_t) + typed->second.capacity();
    }
    Typed.erase(Typed.begin(), kept);
}
