/*
 * Decides, block by block, whether a free run stops. SetBreakpoints and Edited copy the document's
 * breakpoints into a table indexed by block number, ResetHits zeroes the per-block counters when a
 * run starts, and StopsBefore checks a block's condition and then its hit count. While Holds
 * evaluates a condition, Captured is engaged, so ReportRunError keeps the first message here
 * instead of passing it on to Onward.
 */
#include "interp/BreakpointGate.h"

#include "interp/ConditionEvaluation.h"
#include "interp/LineParser.h"
#include "interp/LineText.h"
#include "interp/RunMessages.h"
#include "interp/RunStatusTexts.h"

#include <variant>

void BreakpointGate::SetBreakpoints(const Breakpoints* breakpoints) {
    Set = breakpoints;
    Edited();
}

void BreakpointGate::Edited() {
    // Slot 0 is left unused so that block numbers index directly; entries outside 1..Count are
    // dropped, so Has stays false for them.
    ByBlock.assign(static_cast<size_t>(Chart.Count()) + 1, std::nullopt);
    if (Set) {
        for (const auto& [block, breakpoint] : *Set) {
            if (block >= 1 && static_cast<size_t>(block) < ByBlock.size()) {
                ByBlock[static_cast<size_t>(block)] = breakpoint;
            }
        }
    }
}

void BreakpointGate::ResetHits() {
    // One counter per block number, with slot 0 unused, matching the layout of ByBlock.
    Hits.assign(static_cast<size_t>(Chart.Count()) + 1, 0);
}

std::optional<std::string> BreakpointGate::StopsBefore(int32_t block, VariableStore& store) {
    const Breakpoint& breakpoint = *ByBlock[static_cast<size_t>(block)];
    // A condition made only of spaces counts as no condition, so the breakpoint is unconditional.
    if (!StripLeadingSpaces(breakpoint.Condition).empty()) {
        std::string error;
        const std::optional<bool> holds = Holds(breakpoint.Condition, store, error);
        // A condition that cannot be evaluated still stops the run, with the error's text in place
        // of the usual stop text.
        if (!holds) {
            return BreakpointErrorText(block, error);
        }
        if (!*holds) {
            return std::nullopt;
        }
    }
    // The counter advances only on passes where the condition held. With HitCount 3, the first two
    // such passes go on, the third stops, and the fourth and later go on again, because hit must
    // equal HitCount exactly. A HitCount of 0 or less stops on every pass.
    const int64_t hit = ++Hits[static_cast<size_t>(block)];
    if (breakpoint.HitCount > 0 && hit != breakpoint.HitCount) {
        return std::nullopt;
    }
    return BreakpointStopText(block);
}

// Whatever the evaluation changed in the store (an array grown by a read) is taken back.
std::optional<bool> BreakpointGate::Holds(std::string_view condition, VariableStore& store,
                                          std::string& error) {
    // The condition is parsed as a decision block's line, so it follows the same grammar as a
    // decision.
    const Statement statement = ParseLine(bkDecision, condition);
    if (const auto* bad = std::get_if<BadLine>(&statement)) {
        error = LineErrorMessage(bad->Error);
        return std::nullopt;
    }
    const auto* decision = std::get_if<Condition>(&statement);
    // A line that parses to something other than a condition or an error counts as holding.
    if (!decision) {
        return true;
    }
    // The store's own journal is set aside while Decide runs. Changes made by the evaluation are
    // therefore recorded apart from the run's history and can be undone on their own.
    StoreJournal sideEffects;
    StoreJournal* const runJournal = store.ChangesJournal();
    store.RecordChangesInto(&sideEffects);
    // Decide reports through *this, so from here until the reset its errors land in Captured and
    // not in Onward.
    Captured.emplace();
    const std::optional<bool> holds = Decide(store, *this, *decision);
    error = std::move(*Captured);
    Captured.reset();
    store.RecordChangesInto(runJournal);
    const bool changed = !sideEffects.Empty();
    // Everything recorded is undone; the variable list is refreshed only when there was something
    // to undo.
    store.TakeBack(sideEffects, sideEffects.Size());
    if (changed) {
        View.RefreshVariableList();
    }
    // A failure that reported nothing still gets a message, so the caller never shows an empty
    // error.
    if (!holds && error.empty()) {
        error = SyntaxNotAllowed;
    }
    return holds;
}

void BreakpointGate::ReportRunError(std::string_view message) {
    // Outside a condition evaluation, errors go on and end the run. Inside one, only the first is
    // kept, and any message a failing operation's caller adds afterwards is dropped.
    if (!Captured) {
        Onward.ReportRunError(message);
    } else if (Captured->empty()) {
        *Captured = message;
    }
}
