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

    // Where the run stood before a step. Where it stood after is where the next step starts,
    // or for the newest step the run's position, so it is not kept.
    struct Place {
        int32_t Block = 0;
        int32_t Line = 0;
    };
    struct Step {
        int64_t Number = 0; // steps since the run started, this one included
        Place Where;
        std::optional<std::string> Typed; // what a `read` received, UTF-8
    };

    explicit RunHistory(size_t budgetBytes = DefaultBudget) : Budget(budgetBytes) {}

    void Clear();
    // Where the store records its changes while the run goes; the changes since the last step
    // pushed are pending and belong to the next.
    StoreJournal& Journal() { return Changes; }
    const StoreJournal& Journal() const { return Changes; }
    // Where the pending changes begin in Journal().
    size_t PendingFrom() const { return Recorded; }
    // Takes step number (one past the last kept, unless there is none) with the pending changes.
    void Push(int64_t number, const Place& where) {
        if (Steps.Empty()) {
            FirstNumber = number;
        }
        const size_t changes = Changes.Size() - Recorded;
        Steps.PushBack({where, JournalEnd()});
        Recorded = Changes.Size();
        if (changes > 1 || Steps.Size() >= CheckAt) {
            KeepWithinBudget();
        }
    }
    // The pending changes are not kept (a run that keeps no steps).
    void DropPending() { Changes.DropBack(Changes.Size() - Recorded); }
    // What the `read` of the step just pushed received.
    void KeepTyped(std::string typed);
    // Changes made while the run stands still (the user's edits) belong to the last step, so
    // that going back over it returns to the state before it. Without steps they are dropped.
    void PendingToLast();
    bool Empty() const { return Steps.Empty(); }
    // Takes the last step's changes (and any pending) back in the store and forgets it.
    Step PopInto(VariableStore& store);

    size_t StepsKept() const { return Steps.Size(); }
    // Steps were forgotten to stay within the budget.
    bool Trimmed() const { return StepsForgotten; }
    size_t BytesUsed() const {
        return Steps.Size() * sizeof(Kept) + Recorded * sizeof(StoreChange) + TypedBytes;
    }

private:
    // Journal positions count every change since the run started, modulo 2^32, so that
    // forgetting the oldest steps changes none of them; fewer than 2^32 changes are ever kept.
    struct Kept {
        Place Where;
        uint32_t ChangesEnd = 0; // the journal position after this step's changes
    };
    uint32_t JournalEnd() const { return OldestPosition + static_cast<uint32_t>(Changes.Size()); }
    // The journal entries of the oldest steps up to step index.
    size_t ChangesThrough(size_t index) const { return Steps[index].ChangesEnd - OldestPosition; }
    // Forgets the oldest steps when over the budget, and sets when to look again.
    void KeepWithinBudget();

    size_t Budget;
    // Steps of at most one change each cannot pass the budget before there are this many, so
    // that the budget is not looked at on every step.
    size_t CheckAt = 0;
    size_t TypedBytes = 0;
    bool StepsForgotten = false;
    // The storage outlives Clear, so that a run after the first does not wait for fresh memory.
    RingBuffer<Kept> Steps;
    StoreJournal Changes;
    size_t Recorded = 0;                  // the changes of the steps kept, from the oldest
    uint32_t OldestPosition = 0;          // the journal position of the oldest change kept
    int64_t FirstNumber = 0;              // of the oldest step kept; the numbers follow one another
    std::map<int64_t, std::string> Typed; // by step number
};
