#pragma once

#include "interp/StoreJournal.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class VariableStore;

// The steps of a run, newest last, each with what it changed in the store, so that a paused run
// can go back. It keeps within a memory budget by forgetting its oldest steps.
class RunHistory {
public:
    static constexpr size_t DefaultBudget = size_t{16} << 20;

    // Where the run stood before a step and what the step did besides changing the store.
    struct Step {
        int64_t Number = 0; // steps since the run started, this one included
        int32_t Block = 0;
        int32_t Line = 0;
        int32_t EnteredBlock = 0; // the block the step moved into, 0 when it stayed
        bool Instruction = false;
        std::optional<std::string> Typed; // what a `read` received, UTF-8
    };

    explicit RunHistory(size_t budgetBytes = DefaultBudget) : Budget(budgetBytes) {}

    void Clear();
    // Takes the step and its changes (changes is emptied).
    void Push(Step step, StoreJournal& changes);
    // Changes made while the run stands still (the user's edits) belong to the last step, so
    // that going back over it returns to the state before it. Without steps they are dropped.
    void AddToLast(StoreJournal& changes);
    bool Empty() const { return FirstStep == Steps.size(); }
    // The last step moved into another block.
    bool LastEnteredABlock() const { return Steps.back().EnteredBlock != 0; }
    // Takes the last step's changes back in the store and forgets it.
    Step PopInto(VariableStore& store);

    size_t StepsKept() const { return Steps.size() - FirstStep; }
    // Steps were forgotten to stay within the budget.
    bool Trimmed() const { return Forgotten; }
    size_t BytesUsed() const { return Used; }

private:
    // Small, as there is one for every step; what a rare `read` received is kept aside.
    struct Kept {
        int64_t Number = 0;
        int32_t Block = 0;
        int32_t Line = 0;
        int32_t EnteredBlock = 0;
        uint32_t Changes = 0; // the last ones of Journal belonging to this step
        bool Instruction = false;
    };
    size_t Cost(const Kept& kept) const;
    void KeepWithinBudget();

    size_t Budget;
    size_t Used = 0;
    bool Forgotten = false;
    // Forgotten steps stay at the front until they are half of what is stored, then go in one
    // move, so that forgetting costs nothing per step; the storage outlives Clear, so that a
    // run after the first one does not wait for fresh memory.
    std::vector<Kept> Steps;
    std::vector<StoreChange> Journal;
    size_t FirstStep = 0;
    size_t FirstChange = 0;
    std::map<int64_t, std::string> Typed; // by step number
};
