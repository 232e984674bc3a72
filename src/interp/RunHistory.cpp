#include "interp/RunHistory.h"

#include "interp/VariableStore.h"

size_t RunHistory::Cost(const Kept& kept) const {
    if (Typed.empty()) {
        return sizeof(Kept) + kept.Changes * sizeof(StoreChange);
    }
    const auto typed = Typed.find(kept.Number);
    return sizeof(Kept) + kept.Changes * sizeof(StoreChange) +
           (typed == Typed.end() ? 0 : sizeof(*typed) + typed->second.capacity());
}

void RunHistory::Clear() {
    Steps.clear();
    Journal.clear();
    FirstStep = 0;
    FirstChange = 0;
    Typed.clear();
    Used = 0;
    Forgotten = false;
}

void RunHistory::Push(Step step, StoreJournal& changes) {
    const Kept kept{step.Number,
                    step.Block,
                    step.Line,
                    step.EnteredBlock,
                    static_cast<uint32_t>(changes.size()),
                    step.Instruction};
    if (step.Typed) {
        Typed[step.Number] = std::move(*step.Typed);
    }
    Journal.insert(Journal.end(), changes.begin(), changes.end());
    changes.clear();
    Used += Cost(kept);
    Steps.push_back(kept);
    KeepWithinBudget();
}

void RunHistory::AddToLast(StoreJournal& changes) {
    if (!Empty()) {
        Journal.insert(Journal.end(), changes.begin(), changes.end());
        Steps.back().Changes += static_cast<uint32_t>(changes.size());
        Used += changes.size() * sizeof(StoreChange);
        KeepWithinBudget();
    }
    changes.clear();
}

RunHistory::Step RunHistory::PopInto(VariableStore& store) {
    const Kept kept = Steps.back();
    Used -= Cost(kept);
    Steps.pop_back();
    for (uint32_t i = 0; i < kept.Changes; ++i) {
        store.Revert(Journal.back());
        Journal.pop_back();
    }
    Step step{kept.Number, kept.Block, kept.Line, kept.EnteredBlock, kept.Instruction, {}};
    if (const auto typed = Typed.find(kept.Number); typed != Typed.end()) {
        step.Typed = std::move(typed->second);
        Typed.erase(typed);
    }
    return step;
}

// The newest step always stays, however large, so that one can go back at least once.
void RunHistory::KeepWithinBudget() {
    while (Used > Budget && StepsKept() > 1) {
        const Kept& oldest = Steps[FirstStep];
        Used -= Cost(oldest);
        if (!Typed.empty()) {
            Typed.erase(oldest.Number);
        }
        FirstChange += oldest.Changes;
        ++FirstStep;
        Forgotten = true;
    }
    if (FirstStep > 0 && FirstStep >= Steps.size() / 2) {
        Steps.erase(Steps.begin(), Steps.begin() + static_cast<ptrdiff_t>(FirstStep));
        Journal.erase(Journal.begin(), Journal.begin() + static_cast<ptrdiff_t>(FirstChange));
        FirstStep = 0;
        FirstChange = 0;
    }
}
