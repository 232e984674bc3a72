#pragma once

#include "core/Flowchart.h"
#include "editor/ChangeNotices.h"
#include "editor/EditHistory.h"
#include "render/BlockLayout.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The open flowchart and the one way to change it. Every change to the block table goes
// through here, so that the blocks always have the size the sizer gives, every change is a
// step of the edit history, and Modified follows the history.
class FlowchartDocument {
public:
    explicit FlowchartDocument(const BlockSizer& sizer) : Sizer(sizer) {}

    const Flowchart& Chart() const { return Table; }
    // The table differs from the one last saved or loaded: only a step that undo can take back
    // counts, so that a click, a print or an export never asks to save.
    bool Modified() const { return !History.AtSavedState(); }
    void SetModified(bool modified);

    // A freshly read flowchart: the blocks take the sizes their texts need, lose their marks,
    // the history starts anew and the document counts as unchanged.
    void Load(Flowchart chart);
    // Another flowchart in place of this one, as a change (the starter templates).
    void ReplaceAll(Flowchart chart);
    // No blocks and no history; the storage stays.
    void Clear();

    // Appends the block at the size its text needs and returns its number.
    int32_t Insert(const TBlock& block);
    void SetGeometry(int32_t block, int32_t left, int32_t top, int32_t width, int32_t height);
    void MoveTo(int32_t block, int32_t left, int32_t top);
    // Stores the first 255 bytes (Windows-1250) and fits the block to them.
    void SetText(int32_t block, std::string_view bytes);
    void SetAltIsYes(int32_t block, bool altIsYes);
    void SetMarked(int32_t block, bool marked);
    void ClearMarks();
    // to 0 removes the link.
    void Link(int32_t from, BlockExit exit, int32_t to);
    // Removes the block; the links into it go, the later blocks move down one number.
    void Delete(int32_t block);

    // The changes between BeginStep and EndStep are one step of the history, named for the
    // undo item; nested steps belong to the outer one. A change made outside any step is a
    // step of its own. A step that changes nothing is not kept.
    void BeginStep(std::string name, const SelectionSnapshot& selection, int32_t mergeKey = 0);
    void EndStep(const SelectionSnapshot& selection);
    bool CanUndo() const { return History.CanUndo(); }
    bool CanRedo() const { return History.CanRedo(); }
    std::string UndoName() const;
    std::string RedoName() const;
    // Takes the last step back (or does it again) and gives the selection to restore.
    std::optional<SelectionSnapshot> Undo();
    std::optional<SelectionSnapshot> Redo();
    // What the user does next does not continue the typing just done.
    void BreakMerge() { History.BreakMerge(); }
    const EditHistory& Steps() const { return History; }
    // Called whenever what can be undone or redone changes (every change to the table).
    void OnHistoryChanged(std::function<void()> listener) {
        HistoryListeners.push_back(std::move(listener));
    }
    // Called when blocks change numbers: by -1 when block was removed and the later ones moved
    // down, by +1 when a block was put in at block and the ones from there moved up.
    void OnRenumbered(std::function<void(int32_t block, int32_t by)> listener) {
        RenumberListener = std::move(listener);
    }

    // Every change to the table is announced once its step ends; the editor announces the
    // selection's through the same notices, so that a view follows both at once.
    ChangeNotices& Notices() { return Announcer; }

    // Text typed into this block keeps the anchor's centre.
    void SetTextAnchor(const BlockAnchor& anchor) { Anchor = anchor; }
    void ClearTextAnchor() { Anchor = {}; }

private:
    // The record, writable, with its state before the step kept.
    TBlock& Touch(int32_t block);
    // Stores the touched records' state after the changes so far.
    void CloseRecordChanges();
    bool ContinueTyping();
    void FitToText(int32_t block);
    void FitAllToText();
    void Apply(const TableChange& change);
    void Revert(const TableChange& change);
    void RemoveBlock(int32_t block, BlockRemoved* removed);
    void InsertBlockAt(const BlockRemoved& removed);
    void CopyIn(const Flowchart& chart);
    void AfterUndoOrRedo();
    void TellHistoryChanged() const;
    void CloseStep(const SelectionSnapshot& selection);

    // A mutator's change is a step of its own unless one is open.
    class ImplicitStep {
    public:
        explicit ImplicitStep(FlowchartDocument& document);
        ~ImplicitStep();
        ImplicitStep(const ImplicitStep&) = delete;
        ImplicitStep& operator=(const ImplicitStep&) = delete;

    private:
        FlowchartDocument& Document;
        bool Opened;
    };

    const BlockSizer& Sizer;
    Flowchart Table;
    BlockAnchor Anchor;
    EditHistory History;
    std::vector<std::function<void()>> HistoryListeners;
    std::function<void(int32_t, int32_t)> RenumberListener;
    ChangeNotices Announcer;

    int StepDepth = 0;
    EditStep Open;
    std::unordered_map<int32_t, size_t> OpenRecordChanges; // block -> index in Open.Changes
};
