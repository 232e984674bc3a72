#include "interp/RunHistory.h"

#include "interp/VariableStore.h"

void RunHistory::Clear() {
    Steps.Clear();
    Journal.Clear();
    Typed.clear();
    Used = 0;
    Forgotten = false;
}

void RunHistory::KeepTyped(std::string typed) {
    Used += sizeof(int64_t) + typed.capacity();
    Typed[FirstNumber + static_cast<int64_t>(Steps.Size()) - 1] = std::move(typed);
}

void RunHistory::ForgetTyped(int64_t number) {
    if (const auto typed = Typed.find(number); typed != Typed.end()) {
        Used -= sizeof(int64_t) + typed->second.capacity();
        Typed.erase(typed);
    }
}

void RunHistory::AddToLast(StoreJournal& changes) {
    if (!Empty()) {
        for (const StoreChange& change : changes) {
            Journal.PushBack(change);
        }
        Steps.Back().Changes += static_cast<uint32_t>(changes.size());
        Used += changes.size() * sizeof(StoreChange);
        KeepWithinBudget();
    }
    changes.clear();
}

RunHistory::Step RunHistory::PopInto(VariableStore& store) {
    const Kept kept = Steps.Back();
    Steps.PopBack();
    Used -= sizeof(Kept) + kept.Changes * sizeof(StoreChange);
    for (uint32_t i = 0; i < kept.Changes; ++i) {
        store.Revert(Journal.Back());
        Journal.PopBack();
    }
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
    while (Used > target && StepsKept() > 1) {
        const Kept oldest = Steps.Front();
        Steps.PopFront();
        for (uint32_t i = 0; i < oldest.Changes; ++i) {
            Journal.PopFront();
        }
        Used -= sizeof(Kept) + oldest.Changes * sizeof(StoreChange);
        if (!Typed.empty()) {
            ForgetTyped(FirstNumber);
        }
        ++FirstNumber;
        Forgotten = true;
    }
}
