#include "interp/RunHistory.h"

#include "interp/VariableStore.h"

size_t RunHistory::Cost(const Kept& kept) {
    return sizeof(Kept) + kept.Changes * sizeof(StoreChange) +
           (kept.What.Typed ? kept.What.Typed->capacity() : 0);
}

void RunHistory::Clear() {
    Steps.clear();
    Journal.clear();
    Used = 0;
    Forgotten = false;
}

void RunHistory::Push(Step step, StoreJournal& changes) {
    Kept kept{std::move(step), changes.size()};
    Journal.insert(Journal.end(), changes.begin(), changes.end());
    changes.clear();
    Used += Cost(kept);
    Steps.push_back(std::move(kept));
    KeepWithinBudget();
}

void RunHistory::AddToLast(StoreJournal& changes) {
    if (!Steps.empty()) {
        Journal.insert(Journal.end(), changes.begin(), changes.end());
        Steps.back().Changes += changes.size();
        Used += changes.size() * sizeof(StoreChange);
        KeepWithinBudget();
    }
    changes.clear();
}

RunHistory::Step RunHistory::PopInto(VariableStore& store) {
    Kept kept = std::move(Steps.back());
    Steps.pop_back();
    Used -= Cost(kept);
    for (size_t i = 0; i < kept.Changes; ++i) {
        store.Revert(Journal.back());
        Journal.pop_back();
    }
    return std::move(kept.What);
}

// The newest step always stays, however large, so that one can go back at least once.
void RunHistory::KeepWithinBudget() {
    while (Used > Budget && Steps.size() > 1) {
        const Kept& oldest = Steps.front();
        Used -= Cost(oldest);
        Journal.erase(Journal.begin(), Journal.begin() + static_cast<ptrdiff_t>(oldest.Changes));
        Steps.pop_front();
        Forgotten = true;
    }
}
