#pragma once

#include "interp/RingBuffer.h"
#include "interp/StoreJournal.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class VariableStore;

// The steps of a run, newest last, each with what it changed in the store, so that a paused run
// can go back. It keeps within a memory budget by forgetting its oldest steps. Pushing a step is
// on the path of every line a run executes, so it is inline and touches little memory.
class RunHistory {
public:
    static constexpr size_t DefaultBudget = size_t{16} << 20;

    // Where the run stood before a step and what the step did besides changing the store.
    struct Place {
        int32_t Block = 0;
        int32_t Line = 0;
        int32_t EnteredBlock = 0; // the block the step moved into, 0 when it stayed
        bool Instruction = false;
    };
    struct Step {
        int64_t Number = 0; // steps since the run started, this one included
        Place Where;
        std::optional<std::string> Typed; // what a `read` received, UTF-8
    };

    explicit RunHistory(size_t budgetBytes = DefaultBudget) : Budget(budgetBytes) {}

    void Clear();
    // Takes step number (one past the last kept, unless there is none) and its changes
    // (changes is emptied).
    void Push(int64_t number, const Place& where, StoreJournal& changes) {
        if (Steps.Empty()) {
            FirstNumber = number;
        }
        for (const StoreChange& change : changes) {
            Journal.PushBack(change);
        }
        Steps.PushBack({where, static_cast<uint32_t>(changes.size())});
        Used += sizeof(Kept) + changes.size() * sizeof(StoreChange);
        changes.clear();
        if (Used > Budget) {
            KeepWithinBudget();
        }
    }
    // What the `read` of the step just pushed received.
    void KeepTyped(std::string typed);
    // Changes made while the run stands still (the user's edits) belong to the last step, so
    // that going back over it returns to the state before it. Without steps they are dropped.
    void AddToLast(StoreJournal& changes);
    bool Empty() const { return Steps.Empty(); }
    // The last step moved into another block.
    bool LastEnteredABlock() const { return Steps.Back().Where.EnteredBlock != 0; }
    // Takes the last step's changes back in the store and forgets it.
    Step PopInto(VariableStore& store);

    size_t StepsKept() const { return Steps.Size(); }
    // Steps were forgotten to stay within the budget.
    bool Trimmed() const { return Forgotten; }
    size_t BytesUsed() const { return Used; }

private:
    struct Kept {
        Place Where;
        uint32_t Changes = 0; // the last ones of Journal belonging to this step
    };
    void KeepWithinBudget();
    void ForgetTyped(int64_t number);

    size_t Budget;
    size_t Used = 0;
    bool Forgotten = false;
    // The storage outlives Clear, so that a run after the first does not wait for fresh memory.
    RingBuffer<Kept> Steps;
    RingBuffer<StoreChange> Journal;
    int64_t FirstNumber = 0;              // of the oldest step kept; the numbers follow one another
    std::map<int64_t, std::string> Typed; // by step number
};
