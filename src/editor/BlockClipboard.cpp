/*
 * Copies, pastes and cuts blocks as a separate Flowchart whose block numbers start at 1.
 * CopyOfSelection collects the group or the selected block and renumbers their links by position,
 * dropping links that leave the selection. PasteBlocks checks every kind, picks a shift, and
 * inserts the copies inside one undoable step with links moved past the blocks already there, then
 * marks them as the new group. CutSelection takes the copy first and only then deletes, so the
 * returned flowchart outlives the deletion.
 */
#include "editor/BlockClipboard.h"

#include "core/Saturating.h"
#include "editor/BlockCommands.h"
#include "editor/GroupSelection.h"
#include "editor/UndoableStep.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// Far enough that the copies do not hide the originals, close enough to see they belong.
constexpr int32_t PasteOffset = 20;
// At the far end of the coordinates every try lands on the same place; give up and cover.
constexpr int MaxPasteTries = 1000;

// Anything else would be pasted invisible and saved.
bool AllDrawable(const Flowchart& copies) {
    for (int32_t c = 1; c <= copies.Count(); ++c) {
        if (copies[c].Kind < bkStart || copies[c].Kind > bkInputOutput) {
            return false;
        }
    }
    return true;
}

// Marked blocks come in ascending number order, which fixes the copies' new numbers; with no group
// and no valid selection the result is empty.
std::vector<int32_t> ChosenBlocks(const Flowchart& chart, const EditorState& state) {
    std::vector<int32_t> chosen;
    if (state.GroupActive) {
        for (int32_t i = 1; i <= chart.Count(); ++i) {
            if (chart[i].Marked != 0) {
                chosen.push_back(i);
            }
        }
    } else if (chart.IsBlock(state.SelectedBlock)) {
        chosen.push_back(state.SelectedBlock);
    }
    return chosen;
}

Point PasteShift(const Flowchart& chart, const Flowchart& copies, std::optional<Point> at) {
    if (at) {
        // Starting at the largest value lets the first copy set both minima; e.g. copies with
        // smallest left 100 and top 50 pasted at (300, 200) shift by (200, 150).
        int32_t left = std::numeric_limits<int32_t>::max();
        int32_t top = std::numeric_limits<int32_t>::max();
        for (int32_t c = 1; c <= copies.Count(); ++c) {
            left = std::min(left, copies[c].Left);
            top = std::min(top, copies[c].Top);
        }
        return {SaturatingSub(at->X, left), SaturatingSub(at->Y, top)};
    }
    // Corners of the blocks already there, looked up once for every try.
    std::set<std::pair<int32_t, int32_t>> corners;
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        corners.emplace(chart[i].Left, chart[i].Top);
    }
    // Only an exact match of top-left corners counts; copies that merely overlap a block are
    // accepted.
    const auto covers = [&corners, &copies](Point shift) {
        for (int32_t c = 1; c <= copies.Count(); ++c) {
            if (corners.contains({SaturatingAdd(copies[c].Left, shift.X),
                                  SaturatingAdd(copies[c].Top, shift.Y)})) {
                return true;
            }
        }
        return false;
    };
    Point shift{PasteOffset, PasteOffset};
    // Each covered try moves 20 further both ways; after 999 moves the shift (20000, 20000) is
    // returned without a further check.
    for (int tries = 1; tries < MaxPasteTries && covers(shift); ++tries) {
        shift = {SaturatingAdd(shift.X, PasteOffset), SaturatingAdd(shift.Y, PasteOffset)};
    }
    return shift;
}

} // namespace

Flowchart CopyOfSelection(const Flowchart& chart, const EditorState& state) {
    const std::vector<int32_t> chosen = ChosenBlocks(chart, state);
    std::unordered_map<int32_t, int32_t> newNumber;
    // Old number maps to position plus one: chosen {3, 7, 9} become 1, 2 and 3, and a link from 7
    // to 5 becomes 0.
    for (size_t k = 0; k < chosen.size(); ++k) {
        newNumber.emplace(chosen[k], static_cast<int32_t>(k) + 1);
    }
    const auto renumber = [&newNumber](int32_t link) {
        const auto found = newNumber.find(link);
        return found == newNumber.end() ? 0 : found->second;
    };
    Flowchart copies;
    for (const int32_t old : chosen) {
        TBlock& copy = copies.Append();
        copy = chart[old];
        copy.Next = renumber(copy.Next);
        copy.NextAlt = renumber(copy.NextAlt);
        copy.Marked = 0;
    }
    return copies;
}

void PasteBlocks(EditorContext& context, const Flowchart& copies, std::optional<Point> at,
                 const char* name) {
    // During a run the paste is ignored with no notice, unlike the status message for unknown
    // kinds.
    if (copies.Count() == 0 || context.Gate.RunActive()) {
        return;
    }
    if (!AllDrawable(copies)) {
        context.Host.SetStatusText("Bloki nieznanego rodzaju nie zostały wstawione.");
        return;
    }
    FlowchartDocument& document = context.Document;
    const UndoableStep step(context, name);
    // The shift is measured against the chart before any copy is inserted.
    const Point shift = PasteShift(document.Chart(), copies, at);
    // Copy k is linked as base + k, the number it takes when each Insert appends in order.
    const int32_t base = document.Chart().Count();
    std::vector<int32_t> pasted;
    for (int32_t c = 1; c <= copies.Count(); ++c) {
        TBlock block = copies[c];
        block.Left = SaturatingAdd(block.Left, shift.X);
        block.Top = SaturatingAdd(block.Top, shift.Y);
        // Links are among the copies only; anything else came from a damaged clipboard.
        block.Next = copies.IsBlock(block.Next) ? block.Next + base : 0;
        block.NextAlt = copies.IsBlock(block.NextAlt) ? block.NextAlt + base : 0;
        pasted.push_back(document.Insert(block));
    }
    MarkGroup(context, pasted);
    // Delete is enabled because the pasted blocks are now the marked group.
    context.Host.SetDeleteEnabled(true);
}

Flowchart CutSelection(EditorContext& context) {
    Flowchart copies = CopyOfSelection(context.Document.Chart(), context.State);
    // During a run the copy is still returned but nothing is deleted.
    if (copies.Count() > 0 && !context.Gate.RunActive()) {
        const UndoableStep step(context, "wycięcie");
        DeleteSelectedBlock(context);
    }
    return copies;
}
