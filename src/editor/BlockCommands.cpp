/*
 * Editing commands on the flowchart document: deleting the selection, centring the marked blocks,
 * storing a block's text or decision sense, and laying out a starter template. Each change runs
 * inside an UndoableStep named for the command, and deletions also reset the selection state and
 * the host's menu switches. InsertTemplate builds its blocks already marked, replaces the
 * document, centres them with CentreVertically across the whole window width and then clears the
 * marks.
 */
#include "editor/BlockCommands.h"

#include "core/Saturating.h"
#include "editor/UndoableStep.h"

#include <cstdlib>
#include <vector>

namespace {

// Every marked block, from the last so that the numbers still to go stay put.
void DeleteGroup(EditorContext& context) {
    FlowchartDocument& document = context.Document;
    EditorState& state = context.State;
    const UndoableStep step(context, "usunięcie grupy");
    for (int32_t i = document.Chart().Count(); i >= 1; --i) {
        if (document.Chart()[i].Marked != 0) {
            document.Delete(i);
        }
    }
    // With the group gone nothing is selected, so centring and deleting are switched off.
    state.GroupActive = false;
    state.GroupCount = 0;
    state.SelectedBlock = 0;
    context.Host.SetCentringEnabled(false);
    context.Host.SetDeleteEnabled(false);
}

} // namespace

void DeleteSelectedBlock(EditorContext& context) {
    FlowchartDocument& document = context.Document;
    EditorState& state = context.State;
    const int32_t d = state.SelectedBlock;
    // During a run nothing is deleted and the host is not told.
    if (context.Gate.RunActive()) {
        return;
    }
    const ChangeBatch batch(document.Notices());
    if (state.GroupActive) {
        // The properties window is emptied before the block it shows disappears.
        context.Host.ShowBlockProperties(bkNone, "", false);
        DeleteGroup(context);
    } else if (document.Chart().IsBlock(d)) {
        context.Host.ShowBlockProperties(bkNone, "", false);
        const UndoableStep step(context, "usunięcie bloku");
        document.Delete(d);
        // Selecting another block would let a second Delete take a block nobody chose.
        state.SelectedBlock = 0;
        context.Host.SetDeleteEnabled(false);
    }
}

namespace {

// Each marked block goes where place puts it, as a pair of left and top.
template <typename Place> void MoveMarked(EditorContext& context, Place place) {
    const Flowchart& chart = context.Document.Chart();
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        const TBlock& block = chart[i];
        if (block.Marked != 0) {
            const Point to = place(block);
            context.Document.MoveTo(i, to.X, to.Y);
        }
    }
}

// From the first edge, half the distance to the other one, whichever side that lies.
int32_t MiddleOf(int32_t edge, int32_t otherEdge) {
    // Widened to 64 bits so the difference cannot overflow; e.g. edges 100 and 300 give 200.
    return SaturateToInt32(edge + std::abs(int64_t{otherEdge} - edge) / 2);
}

struct TemplateBlock {
    BlockKind Kind;
    int32_t Top;
    int32_t Next;
};

std::vector<TemplateBlock> TemplateBlocks(StarterTemplate kind, int32_t h) {
    // h is the window height; for h = 600, middle is (600 - 220) / 2 + 40 = 230 and the end sits
    // at 420.
    const int32_t middle = (h - 220) / 2 + 40;
    switch (kind) {
    // Next holds the 1-based position in the returned list, the number each block gets when
    // appended in order to an empty chart; 0 ends the path.
    case StarterTemplate::StartEnd:
        return {{bkStart, 40, 2}, {bkEnd, h - 180, 0}};
    case StarterTemplate::StartProcessEnd:
        // The processing block is added last, between the two ends.
        return {{bkStart, 40, 3}, {bkEnd, h - 180, 0}, {bkProcess, middle, 2}};
    case StarterTemplate::StartInputOutputEnd:
        return {{bkStart, 40, 2},
                {bkInputOutput, 120, 3},
                {bkProcess, middle, 4},
                {bkInputOutput, h - 260, 5},
                {bkEnd, h - 180, 0}};
    }
    return {};
}

} // namespace

void StoreText(EditorContext& context, int32_t block, std::string_view bytes) {
    const UndoableStep step(context, "edycja tekstu", block);
    context.Document.SetText(block, bytes);
}

void StoreAltIsYes(EditorContext& context, int32_t block, bool altIsYes) {
    const UndoableStep step(context, "zamiana Tak i Nie");
    context.Document.SetAltIsYes(block, altIsYes);
}

void CentreVertically(EditorContext& context) {
    const UndoableStep step(context, "wyśrodkowanie w pionie");
    const Rect& group = context.State.GroupRect;
    const int32_t middle = MiddleOf(group.Left, group.Right);
    MoveMarked(context, [middle](const TBlock& block) {
        return Point{SaturatingSub(middle, block.Width / 2), block.Top};
    });
}

void CentreHorizontally(EditorContext& context) {
    const UndoableStep step(context, "wyśrodkowanie w poziomie");
    const Rect& group = context.State.GroupRect;
    const int32_t middle = MiddleOf(group.Top, group.Bottom);
    MoveMarked(context, [middle](const TBlock& block) {
        return Point{block.Left, SaturatingSub(middle, block.Height / 2)};
    });
}

void InsertTemplate(EditorContext& context, StarterTemplate kind, int32_t width, int32_t height) {
    if (!context.Host.NewDocument()) {
        return;
    }
    Flowchart chart;
    for (const TemplateBlock& t : TemplateBlocks(kind, height)) {
        TBlock& block = chart.Append();
        block.Kind = t.Kind;
        // This left is provisional; CentreVertically below moves every block so that its centre
        // lies on the window's middle.
        block.Left = width / 2 - 20;
        block.Top = t.Top;
        block.Next = t.Next;
        if (t.Kind != bkStart && t.Kind != bkEnd) {
            // A single blank is what TidyInstructions keeps for an empty text.
            block.SetTextBytes(" ");
        }
        // Marked so that CentreVertically, which moves only marked blocks, takes them all.
        block.Marked = 1;
    }
    const UndoableStep step(context, "szablon");
    context.Document.ReplaceAll(chart);
    // The middle of 1 and width: for a width of 800 it is 1 + 399 = 400.
    context.State.GroupRect.Left = 1;
    context.State.GroupRect.Right = width;
    CentreVertically(context);
    context.Document.ClearMarks();
}
