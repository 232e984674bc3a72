#include "interp/RunHistory.h"

#include "interp/VariableStore.h"

void RunHistory::Clear() {
    Steps.Clear();
    Changes.Clear();
    Recorded = 0;
    Typed.clear();
    TypedBytes = 0;
    CheckAt = 0;
    StepsForgotten = false;
    OldestPosition = 0;
}

void RunHistory::KeepTyped(std::string typed) {
    TypedBytes += sizeof(int64_t) + typed.capacity();
    Typed[FirstNumber + static_cast<int64_t>(Steps.Size()) - 1] = std::move(typed);
    KeepWithinBudget();
}

void RunHistory::PendingToLast() {
    if (Empty()) {
        DropPending();
        return;
    }
    Steps.Back().ChangesEnd = JournalEnd();
    Recorded = Changes.Size();
    KeepWithinBudget();
}

RunHistory::Step RunHistory::PopInto(VariableStore& store) {
    const Kept kept = Steps.Back();
    Steps.PopBack();
    // The next step looks at the budget again, as one of many changes would.
    CheckAt = 0;
    Recorded = Steps.Empty() ? 0 : ChangesThrough(Steps.Size() - 1);
    store.TakeBack(Changes, Changes.Size() - Recorded);
    Step step{FirstNumber + static_cast<int64_t>(Steps.Size()), kept.Where, {}};
    if (const auto typed = Typed.find(step.Number); typed != Typed.end()) {
        TypedBytes -= sizeof(int64_t) + typed->second.capacity();
        step.Typed = std::move(typed->second);
        Typed.erase(typed);
    }
    return step;
}

// The newest step always stays, however large, so that one can go back at least once. A
// sixteenth of the budget goes at a time, so that a run past the budget does not come here
// at every step.
void RunHistory::KeepWithinBudget() {
    size_t used = BytesUsed();
    if (used > Budget && Steps.Size() > 1) {
        const size_t excess = used - (Budget - Budget / 16);
        const auto freed = [this](size_t steps) {
            return steps * sizeof(Kept) + ChangesThrough(steps - 1) * sizeof(StoreChange);
        };
        // The fewest oldest steps whose forgetting frees the excess: what they free grows
        // with their number.
        size_t low = 1;
        size_t high = Steps.Size() - 1;
        while (low < high) {
            const size_t middle = low + (high - low) / 2;
            if (freed(middle) >= excess) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        const size_t changes = ChangesThrough(low - 1);
        Steps.DropFront(low);
        Changes.DropFront(changes);
        Recorded -= changes;
        OldestPosition += static_cast<uint32_t>(changes);
        FirstNumber += static_cast<int64_t>(low);
        StepsForgotten = true;
        const auto kept = Typed.lower_bound(FirstNumber);
        for (auto typed = Typed.begin(); typed != kept; ++typed) {
            TypedBytes -= sizeof(int64_t) + typed->second.capacity();
        }
        Typed.erase(Typed.begin(), kept);
        used = BytesUsed();
    }
    constexpr size_t ordinaryStep = sizeof(Kept) + sizeof(StoreChange);
    CheckAt = Steps.Size() + 1 + (used < Budget ? (Budget - used) / ordinaryStep : 0);
}
