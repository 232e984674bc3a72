/*
 * Every edit passes through a step, and a mutator opens one itself when none is open. Touch keeps
 * a record's state from before its first change in the step. CloseStep adds each record's state
 * after the step, drops records that did not change, and either adds the step to the history or
 * merges it into the typing just done. Insert, Delete and ReplaceAll first close the pending
 * record changes, so a step replays in order across renumbering. Undo reverts a step's changes
 * last to first, and Redo applies them first to last.
 */
#include "editor/FlowchartDocument.h"

#include <algorithm>
#include <utility>

namespace {

int32_t& ExitField(TBlock& block, BlockExit exit) {
    return exit == BlockExit::Next ? block.Next : block.NextAlt;
}

// True only for a record change that differs from its before-state in Marked alone. Insertions,
// removals and table swaps never count as marks-only.
bool OnlyMarksChanged(const TableChange& change) {
    const auto* record = std::get_if<RecordChange>(&change);
    if (!record) {
        return false;
    }
    TBlock before = record->Before;
    before.Marked = record->After.Marked;
    return before == record->After;
}

} // namespace

FlowchartDocument::ImplicitStep::ImplicitStep(FlowchartDocument& document)
    : Document(document), Opened(document.StepDepth == 0) {
    if (Opened) {
        Document.BeginStep("zmiana", {});
    }
}

FlowchartDocument::ImplicitStep::~ImplicitStep() {
    if (Opened) {
        Document.EndStep({});
    }
}

void FlowchartDocument::SetModified(bool modified) {
    const bool before = Modified();
    // Marking unmodified makes the current position the saved one. Marking modified leaves no
    // position saved, so even undoing every step keeps the document modified.
    if (modified) {
        History.ForgetSaved();
    } else {
        History.MarkSaved();
    }
    if (Modified() != before) {
        TellHistoryChanged(); // the caption's mark follows
    }
}

void FlowchartDocument::CopyIn(const Flowchart& chart) {
    Table.Clear();
    Table.Reserve(chart.Count());
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        Table.Append() = chart[i];
    }
}

// By value: the chart may be this document's own.
void FlowchartDocument::Load(Flowchart chart) {
    CopyIn(chart);
    FitAllToText();
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        Table[i].Marked = 0;
    }
    // History.Clear makes the empty history the saved state, so the loaded chart counts as
    // unmodified.
    History.Clear();
    TellHistoryChanged();
    Announcer.Announce(ChangeSet::Everything());
}

void FlowchartDocument::ReplaceAll(Flowchart chart) {
    const ImplicitStep step(*this);
    Announcer.Announce(ChangeSet::Everything());
    // Records touched earlier in an outer step take their after-state now, before the copy puts
    // other blocks under their numbers.
    CloseRecordChanges();
    TableReplaced replaced{Table, {}};
    CopyIn(chart);
    FitAllToText();
    replaced.After = Table;
    Open.Changes.emplace_back(std::move(replaced));
}

void FlowchartDocument::Clear() {
    Table.Clear();
    History.Clear();
    TellHistoryChanged();
    Announcer.Announce(ChangeSet::Everything());
}

int32_t FlowchartDocument::Insert(const TBlock& block) {
    const ImplicitStep step(*this);
    CloseRecordChanges();
    Announcer.Announce(Change::Blocks);
    Table.Append() = block;
    const int32_t number = Table.Count();
    // The new block is fitted in the table directly, not through Touch. The step therefore keeps
    // only BlockAppended, holding the fitted record that redo appends.
    FitBlock(Table[number], number, Sizer, Anchor);
    Open.Changes.emplace_back(BlockAppended{Table[number]});
    return number;
}

void FlowchartDocument::SetGeometry(int32_t block, int32_t left, int32_t top, int32_t width,
                                    int32_t height) {
    const ImplicitStep step(*this);
    Announcer.Announce(Change::Geometry);
    TBlock& b = Touch(block);
    b.Left = left;
    b.Top = top;
    b.Width = width;
    b.Height = height;
    // Fitting may change the width and height just set. Touch records a block only once per step,
    // so the step still keeps a single record.
    FitToText(block);
}

void FlowchartDocument::MoveTo(int32_t block, int32_t left, int32_t top) {
    const ImplicitStep step(*this);
    Announcer.Announce(Change::Geometry);
    TBlock& b = Touch(block);
    b.Left = left;
    b.Top = top;
}

void FlowchartDocument::SetText(int32_t block, std::string_view bytes) {
    const ImplicitStep step(*this);
    Announcer.Announce(Change::Texts | Change::Geometry);
    Touch(block).SetTextBytes(bytes);
    FitToText(block);
}

void FlowchartDocument::SetAltIsYes(int32_t block, bool altIsYes) {
    const ImplicitStep step(*this);
    Announcer.Announce(Change::Texts);
    Touch(block).AltIsYes = altIsYes ? 1 : 0;
}

// Marks are the group: kept with a step's records when a step changes them, never a step alone.
void FlowchartDocument::SetMarked(int32_t block, bool marked) {
    const uint8_t value = marked ? 1 : 0;
    if (Table[block].Marked != value) {
        Touch(block).Marked = value;
        Announcer.Announce(Change::Selection);
    }
}

void FlowchartDocument::ClearMarks() {
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        SetMarked(i, false);
    }
}

void FlowchartDocument::Link(int32_t from, BlockExit exit, int32_t to) {
    const ImplicitStep step(*this);
    Announcer.Announce(Change::Links);
    ExitField(Touch(from), exit) = to;
}

void FlowchartDocument::Delete(int32_t d) {
    const ImplicitStep step(*this);
    // Pending record changes take their after-state now, while their numbers still name the same
    // blocks. The removal then moves every later block down one number.
    CloseRecordChanges();
    Announcer.Announce(Change::Blocks | Change::Links);
    BlockRemoved removed{d, Table[d], {}};
    RemoveBlock(d, &removed);
    Open.Changes.emplace_back(std::move(removed));
}

void FlowchartDocument::RemoveBlock(int32_t d, BlockRemoved* removed) {
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        TBlock& b = Table[i];
        for (const BlockExit exit : {BlockExit::Next, BlockExit::NextAlt}) {
            int32_t& link = ExitField(b, exit);
            // Self-links of the removed block are not listed, since its whole record comes back on
            // undo. With no BlockRemoved given (redo), nothing is listed.
            if (link == d && i != d && removed) {
                removed->ClearedLinks.emplace_back(i, exit);
            }
            // Example, deleting block 3 of 5: a link to 3 becomes 0, a link to 5 becomes 4, and a
            // link to 2 stays.
            link = link == d ? 0 : link > d ? link - 1 : link;
        }
    }
    for (int32_t i = d; i < Table.Count(); ++i) {
        Table[i] = Table[i + 1];
    }
    Table.Truncate(Table.Count() - 1);
    if (RenumberListener) {
        RenumberListener(d, -1);
    }
}

// The exact inverse of RemoveBlock.
void FlowchartDocument::InsertBlockAt(const BlockRemoved& removed) {
    const int32_t d = removed.Number;
    if (RenumberListener) {
        RenumberListener(d, +1);
    }
    Table.Append();
    for (int32_t i = Table.Count(); i > d; --i) {
        Table[i] = Table[i - 1];
    }
    // Every link to d or above moves up one, so after deleting 3 of 5, a link to 4 (formerly 5) is
    // 5 again. Slot d is skipped because the removed record overwrites it.
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        if (i == d) {
            continue;
        }
        for (const BlockExit exit : {BlockExit::Next, BlockExit::NextAlt}) {
            int32_t& link = ExitField(Table[i], exit);
            if (link >= d) {
                ++link;
            }
        }
    }
    Table[d] = removed.Record;
    // The cleared links were numbered as before the removal, which is the numbering now restored,
    // so each points at d again.
    for (const auto& [block, exit] : removed.ClearedLinks) {
        ExitField(Table[block], exit) = d;
    }
}

void FlowchartDocument::BeginStep(std::string name, const SelectionSnapshot& selection,
                                  int32_t mergeKey) {
    // Every BeginStep holds the notices, nested ones too, so each EndStep's release balances it
    // and only the outermost one delivers.
    Announcer.Hold();
    if (StepDepth++ > 0) {
        return;
    }
    Open = EditStep{std::move(name), {}, selection, selection, mergeKey};
    OpenRecordChanges.clear();
}

void FlowchartDocument::EndStep(const SelectionSnapshot& selection) {
    // The step is in the history, and the history listeners are told, before the held notices go
    // out.
    CloseStep(selection);
    Announcer.Release();
}

void FlowchartDocument::CloseStep(const SelectionSnapshot& selection) {
    if (--StepDepth > 0) {
        return;
    }
    CloseRecordChanges();
    std::erase_if(Open.Changes, [](const TableChange& change) {
        const auto* record = std::get_if<RecordChange>(&change);
        return record && record->Before == record->After;
    });
    // An empty change list also passes this test, so a step that changed nothing is dropped here
    // without calling the history listeners.
    if (std::all_of(Open.Changes.begin(), Open.Changes.end(), OnlyMarksChanged)) {
        return; // the group is the selection, not a change to take back
    }
    Open.SelectionAfter = selection;
    if (!ContinueTyping()) {
        History.Add(std::move(Open));
    }
    TellHistoryChanged();
}

// Typing on: the step just done keeps the text as it was before the first key.
bool FlowchartDocument::ContinueTyping() {
    if (!History.Continues(Open) || Open.Changes.size() != 1 ||
        History.Last().Changes.size() != 1) {
        return false;
    }
    auto* last = std::get_if<RecordChange>(&History.Last().Changes.front());
    const auto* now = std::get_if<RecordChange>(&Open.Changes.front());
    if (!last || !now || last->Number != now->Number) {
        return false;
    }
    // Example: typing "a" then "b" into block 4 leaves one step from the text before "a" to "ab",
    // because the last step's Before is kept.
    last->After = now->After;
    History.Last().SelectionAfter = Open.SelectionAfter;
    return true;
}

TBlock& FlowchartDocument::Touch(int32_t block) {
    // Outside a step nothing is recorded, which is how SetMarked on its own leaves no history.
    // Only the first touch in a step stores Before; After is filled in when the step closes.
    if (StepDepth > 0 && !OpenRecordChanges.contains(block)) {
        OpenRecordChanges.emplace(block, Open.Changes.size());
        Open.Changes.emplace_back(RecordChange{block, Table[block], {}});
    }
    return Table[block];
}

void FlowchartDocument::CloseRecordChanges() {
    for (const auto& [block, index] : OpenRecordChanges) {
        // Reads the table at the recorded number, so this must run before any renumbering within
        // the step.
        std::get<RecordChange>(Open.Changes[index]).After = Table[block];
    }
    OpenRecordChanges.clear();
}

void FlowchartDocument::Apply(const TableChange& change) {
    if (const auto* record = std::get_if<RecordChange>(&change)) {
        Table[record->Number] = record->After;
    } else if (const auto* appended = std::get_if<BlockAppended>(&change)) {
        Table.Append() = appended->Record;
    } else if (const auto* removed = std::get_if<BlockRemoved>(&change)) {
        RemoveBlock(removed->Number, nullptr);
    } else {
        CopyIn(std::get<TableReplaced>(change).After);
    }
}

void FlowchartDocument::Revert(const TableChange& change) {
    if (const auto* record = std::get_if<RecordChange>(&change)) {
        Table[record->Number] = record->Before;
    } else if (std::holds_alternative<BlockAppended>(change)) {
        // The appended block is last at this point, because the changes made after it in the step
        // are reverted first.
        Table.Truncate(Table.Count() - 1);
    } else if (const auto* removed = std::get_if<BlockRemoved>(&change)) {
        InsertBlockAt(*removed);
    } else {
        CopyIn(std::get<TableReplaced>(change).Before);
    }
}

std::string FlowchartDocument::UndoName() const {
    return CanUndo() ? History.NextUndo().Name : std::string();
}

std::string FlowchartDocument::RedoName() const {
    return CanRedo() ? History.NextRedo().Name : std::string();
}

std::optional<SelectionSnapshot> FlowchartDocument::Undo() {
    if (!CanUndo() || StepDepth > 0) {
        return std::nullopt;
    }
    const EditStep& step = History.StepBack();
    // Last to first, so each change is reverted on the table exactly as it left it.
    for (auto change = step.Changes.rbegin(); change != step.Changes.rend(); ++change) {
        Revert(*change);
    }
    AfterUndoOrRedo();
    return step.SelectionBefore;
}

std::optional<SelectionSnapshot> FlowchartDocument::Redo() {
    if (!CanRedo() || StepDepth > 0) {
        return std::nullopt;
    }
    const EditStep& step = History.StepForward();
    for (const TableChange& change : step.Changes) {
        Apply(change);
    }
    AfterUndoOrRedo();
    return step.SelectionAfter;
}

void FlowchartDocument::AfterUndoOrRedo() {
    // The text anchor is dropped, so typing after undo or redo fits blocks without it. Everything
    // is announced, since any kind of change may have been taken back.
    Anchor = {};
    TellHistoryChanged();
    Announcer.Announce(ChangeSet::Everything());
}

void FlowchartDocument::TellHistoryChanged() const {
    for (const auto& listener : HistoryListeners) {
        listener();
    }
}

void FlowchartDocument::FitToText(int32_t block) {
    FitBlock(Touch(block), block, Sizer, Anchor);
}

void FlowchartDocument::FitAllToText() {
    // Works directly on the table with no records: Load keeps no history, and ReplaceAll stores
    // the whole table afterwards.
    for (int32_t i = 1; i <= Table.Count(); ++i) {
        FitBlock(Table[i], i, Sizer, Anchor);
    }
}
