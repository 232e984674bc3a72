/*
 * Tests the edit history through the editor commands. Each kind of edit must undo to the exact
 * earlier bytes and selection and redo to the exact changed state, carrying its Polish step name,
 * and a selection alone is never a step. TableState compares the encoded chart together with the
 * selection snapshot. AddSample builds the same five blocks every time and reloads them, so
 * history starts empty and unmodified. Other tests cover merged typing, the saved-state flag,
 * resets on load and clear, runs, random sequences, the memory budget, the clipboard and selecting
 * all.
 */
#include "FakeEditorHost.h"
#include "core/AlgFile.h"
#include "editor/BlockClipboard.h"
#include "editor/BlockCommands.h"
#include "editor/GroupSelection.h"
#include "editor/HistoryCommands.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Every byte of every record, the count, the selection and the group.
struct TableState {
    // EncodeAlgBytes output, so every field of every block counts, marks included.
    std::vector<uint8_t> Bytes;
    SelectionSnapshot Selection;
    friend bool operator==(const TableState&, const TableState&) = default;
};

TableState StateOf(const EditorBench& bench) {
    return {EncodeAlgBytes(bench.Chart()), SelectionOf(bench.State)};
}

// Marks set by a selection after the last step are not the history's to redo.
std::vector<uint8_t> BlocksWithoutMarks(const EditorBench& bench) {
    Flowchart chart = bench.Chart();
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        chart[i].Marked = 0;
    }
    return EncodeAlgBytes(chart);
}

// Start, a process block, a decision looping back, a node and the end, linked in a chain.
void AddSample(EditorBench& bench) {
    bench.Add(bkStart, 100, 20, 60, 40);
    bench.Add(bkProcess, 100, 100, 60, 40);
    bench.Add(bkDecision, 100, 200, 50, 50);
    bench.Add(bkNode, 300, 220, 15, 15);
    bench.Add(bkEnd, 100, 320, 60, 40);
    for (int32_t i = 1; i < 5; ++i) {
        // The decision, block 3, also gets an alternative exit back to block 2.
        bench.SetLinks(i, i + 1, i == 3 ? 2 : 0);
    }
    bench.Document.SetText(2, "s=0\ri=1");
    // Loading the built chart clears history and the modified flag, so the Adds and SetText above
    // are not undoable.
    bench.Document.Load(bench.Chart()); // the starting table, as loaded
}

using Edit = std::function<void(EditorBench&)>;

const Edit NoSelection = [](EditorBench&) {};

struct EditCase {
    const char* Name;
    Edit Select; // what is chosen first, which is not a step of its own
    Edit Do;
    const char* UndoName;
};

const std::vector<EditCase>& EditCases() {
    // The coordinates aim at the sample's blocks. (130, 40) is Start's middle, (130, 120) the
    // process block's, (125, 225) the decision's and (130, 340) the end's. Drag(90, 90, 200, 300)
    // encloses blocks 2 and 3.
    static const std::vector<EditCase> cases{
        {"insert with a tool", NoSelection,
         [](EditorBench& b) {
             b.Tools.ChooseTool(bkProcess);
             b.Click(400, 400);
         },
         "wstawienie bloku"},
        {"move a block", NoSelection, [](EditorBench& b) { b.Drag(130, 120, 170, 150); },
         "przesunięcie bloku"},
        {"move a group", [](EditorBench& b) { b.Drag(90, 10, 170, 150); },
         [](EditorBench& b) { b.Drag(130, 60, 150, 90); }, "przesunięcie grupy"},
        {"link", [](EditorBench& b) { b.Click(130, 40); },
         [](EditorBench& b) { b.Click(130, 340, true); }, "połączenie bloków"},
        {"unlink", [](EditorBench& b) { b.Click(130, 40); },
         [](EditorBench& b) { b.Click(130, 40, true); }, "usunięcie połączenia"},
        {"text", [](EditorBench& b) { b.Click(130, 120); },
         [](EditorBench& b) {
             StoreText(b.Context, 2, "s=1");
             // Two stores into the same block merge into one step, so one undo restores the
             // sample's text.
             StoreText(b.Context, 2, "s=12");
         },
         "edycja tekstu"},
        {"exit swap", [](EditorBench& b) { b.Click(125, 225); },
         [](EditorBench& b) { StoreAltIsYes(b.Context, 3, false); }, "zamiana Tak i Nie"},
        {"delete a block", [](EditorBench& b) { b.Click(125, 225); },
         [](EditorBench& b) { DeleteSelectedBlock(b.Context); }, "usunięcie bloku"},
        {"delete a group", [](EditorBench& b) { b.Drag(90, 90, 200, 300); },
         [](EditorBench& b) { DeleteSelectedBlock(b.Context); }, "usunięcie grupy"},
        {"centring", [](EditorBench& b) { SelectAll(b.Context); },
         [](EditorBench& b) { CentreVertically(b.Context); }, "wyśrodkowanie w pionie"},
        {"template", NoSelection,
         [](EditorBench& b) { InsertTemplate(b.Context, StarterTemplate::StartEnd, 800, 600); },
         "szablon"},
        {"paste", [](EditorBench& b) { SelectAll(b.Context); },
         [](EditorBench& b) {
             // Copies every block and pastes them under the given step name.
             PasteBlocks(b.Context, CopyOfSelection(b.Chart(), b.State), std::nullopt, "wklejenie");
         },
         "wklejenie"},
        {"cut", [](EditorBench& b) { b.Click(130, 120); },
         [](EditorBench& b) { CutSelection(b.Context); }, "wycięcie"},
    };
    return cases;
}

TEST(EditHistoryTest, EachKindOfChangeIsUndoneAndRedoneExactly) {
    for (const EditCase& c : EditCases()) {
        EditorBench bench;
        AddSample(bench);
        c.Select(bench);
        EXPECT_FALSE(bench.Document.CanUndo()) << c.Name << ": a selection is not a step";
        const TableState start = StateOf(bench);
        c.Do(bench);
        const TableState changed = StateOf(bench);
        // The edit must change the encoded chart, or the undo and redo checks below would prove
        // nothing.
        ASSERT_NE(changed.Bytes, start.Bytes) << c.Name;
        ASSERT_TRUE(bench.Document.CanUndo()) << c.Name;
        EXPECT_EQ(bench.Document.UndoName(), c.UndoName) << c.Name;
        UndoStep(bench.Context);
        EXPECT_FALSE(bench.Document.CanUndo()) << c.Name;
        EXPECT_EQ(StateOf(bench), start) << c.Name;
        // Undoing the only step returns to the loaded state, which counts as saved.
        EXPECT_FALSE(bench.Document.Modified()) << c.Name;
        EXPECT_EQ(bench.Document.RedoName(), c.UndoName) << c.Name;
        RedoStep(bench.Context);
        // Redo must restore the selection as well as the blocks.
        EXPECT_EQ(StateOf(bench), changed) << c.Name;
        EXPECT_TRUE(bench.Document.Modified()) << c.Name;
    }
}

TEST(EditHistoryTest, UndoRestoresTheSelectionAndTheGroup) {
    EditorBench bench;
    AddSample(bench);
    bench.Drag(90, 90, 200, 300); // blocks 2 and 3 as a group
    const TableState grouped = StateOf(bench);
    ASSERT_TRUE(bench.State.GroupActive);
    // Moving one block and then clicking empty space beside the node ends the group.
    bench.Drag(130, 120, 160, 160);
    bench.Click(330, 230);
    EXPECT_FALSE(bench.State.GroupActive);
    UndoStep(bench.Context);
    // One undo reverts the move and brings back the group exactly as it stood before that step.
    EXPECT_EQ(StateOf(bench), grouped);
}

TEST(EditHistoryTest, TypingIntoOneBlockIsOneStepUntilTheUserDoesSomethingElse) {
    EditorBench bench;
    AddSample(bench);
    bench.Click(130, 120);
    // Each store gives the whole text so far, and consecutive stores into block 2 merge into one
    // step.
    for (const char* text : {"s", "s=", "s=5"}) {
        StoreText(bench.Context, 2, text);
    }
    // Clicking the block again counts as something else, so "s=56" becomes a new step.
    bench.Click(130, 120);
    StoreText(bench.Context, 2, "s=56");
    UndoStep(bench.Context);
    EXPECT_EQ(bench.Chart()[2].TextBytes(), "s=5");
    UndoStep(bench.Context);
    EXPECT_EQ(bench.Chart()[2].TextBytes(), "s=0\ri=1");
    EXPECT_FALSE(bench.Document.CanUndo());
}

TEST(EditHistoryTest, ModifiedFollowsSavesUndosAndRedos) {
    EditorBench bench;
    AddSample(bench);
    bench.Drag(130, 120, 170, 150);
    EXPECT_TRUE(bench.Document.Modified());
    bench.Document.SetModified(false); // saved here
    bench.Drag(130, 40, 170, 60);
    EXPECT_TRUE(bench.Document.Modified());
    UndoStep(bench.Context);
    EXPECT_FALSE(bench.Document.Modified());
    UndoStep(bench.Context);
    EXPECT_TRUE(bench.Document.Modified()) << "before the save";
    RedoStep(bench.Context);
    EXPECT_FALSE(bench.Document.Modified());
    UndoStep(bench.Context);
    bench.Drag(330, 230, 350, 260); // the saved state can no longer be reached
    // Undoing the new drag leaves the state after the first drag, which differs from the save.
    UndoStep(bench.Context);
    EXPECT_TRUE(bench.Document.Modified());
}

TEST(EditHistoryTest, ANewDocumentStartsANewHistory) {
    EditorBench bench;
    AddSample(bench);
    bench.Drag(130, 120, 170, 150);
    bench.Document.Load(Flowchart{});
    EXPECT_FALSE(bench.Document.CanUndo());
    EXPECT_FALSE(bench.Document.CanRedo());
    bench.Document.Clear();
    EXPECT_FALSE(bench.Document.CanUndo());
}

TEST(EditHistoryTest, NothingIsUndoneDuringARun) {
    EditorBench bench;
    AddSample(bench);
    bench.Drag(130, 120, 170, 150);
    const TableState moved = StateOf(bench);
    // While the host reports a run, UndoStep changes nothing.
    bench.Host.Run = true;
    UndoStep(bench.Context);
    EXPECT_EQ(StateOf(bench), moved);
}

// Random edits, undos and redos; undoing everything gives the starting table back.
TEST(EditHistoryTest, UndoingEverythingAfterRandomEditsGivesTheStart) {
    // Forty fixed seeds make every random sequence repeatable.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        EditorBench bench;
        AddSample(bench);
        const std::vector<uint8_t> start = BlocksWithoutMarks(bench);
        const auto& cases = EditCases();
        for (int move = 0; move < 25; ++move) {
            // Each edit case has one share of cases.size() + 4, and undo and redo have two shares
            // each.
            const unsigned choice = random() % (cases.size() + 4);
            if (choice < cases.size()) {
                cases[choice].Select(bench);
                cases[choice].Do(bench);
            } else if (choice < cases.size() + 2) {
                UndoStep(bench.Context);
            } else {
                RedoStep(bench.Context);
            }
        }
        const std::vector<uint8_t> end = BlocksWithoutMarks(bench);
        // Counts the undos so that exactly as many redos replay to the end state.
        int undone = 0;
        while (bench.Document.CanUndo()) {
            UndoStep(bench.Context);
            ++undone;
        }
        EXPECT_EQ(BlocksWithoutMarks(bench), start) << "seed " << seed;
        for (int i = 0; i < undone; ++i) {
            RedoStep(bench.Context);
        }
        EXPECT_EQ(BlocksWithoutMarks(bench), end) << "seed " << seed;
    }
}

// Past the budget the oldest steps go, and with them the state before them; the newest always
// stays.
TEST(EditHistoryTest, TheOldestStepsGoPastTheMemoryBudget) {
    const auto stepOf = [](int32_t blocks) {
        Flowchart after;
        for (int32_t i = 0; i < blocks; ++i) {
            after.Append();
        }
        // The step's only change replaces an empty chart with one of the given size, so its memory
        // use grows with the block count.
        EditStep step{"krok", {}, {}, {}, 0};
        step.Changes.emplace_back(TableReplaced{Flowchart{}, after});
        return step;
    };
    EditHistory probe;
    probe.Add(stepOf(8));
    const size_t budget = 3 * probe.MemoryUse(); // two such steps, not three
    EditHistory history(budget);
    history.Add(stepOf(8));
    history.Add(stepOf(8));
    EXPECT_TRUE(history.CanUndo());
    // Adding a third step drops the oldest to stay within the budget.
    history.Add(stepOf(8)); // the first goes
    EXPECT_LE(history.MemoryUse(), budget);
    history.StepBack();
    // Only two steps remain, so two steps back reach the oldest kept state.
    history.StepBack();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.AtSavedState()) << "the loaded state went with the first step";
    history.StepForward();
    history.StepForward();
    // A step over the budget on its own is still kept as the newest and pushes out every older
    // step, so one step back empties the undo list.
    history.Add(stepOf(100)); // larger than the budget alone
    EXPECT_TRUE(history.CanUndo());
    history.StepBack();
    EXPECT_FALSE(history.CanUndo());
}

TEST(BlockClipboardTest, CopiesKeepTheirLinksAmongThemselves) {
    EditorBench bench;
    AddSample(bench);
    bench.Drag(90, 90, 200, 300); // 2 -> 3, and 3 -> 2 and 4
    // Copies are renumbered from 1, and links to blocks outside the selection, here the node,
    // become 0.
    const Flowchart copies = CopyOfSelection(bench.Chart(), bench.State);
    ASSERT_EQ(copies.Count(), 2);
    EXPECT_EQ(copies[1].Next, 2);
    EXPECT_EQ(copies[2].Next, 0) << "the node was not copied";
    EXPECT_EQ(copies[2].NextAlt, 1);
    EXPECT_EQ(copies[1].Marked, 0);

    // With no point given, the copies go 20 right of and 20 below their originals as blocks 6 and
    // 7, with links renumbered to match, and they become the new marked group.
    PasteBlocks(bench.Context, copies, std::nullopt, "wklejenie");
    const Flowchart& chart = bench.Chart();
    ASSERT_EQ(chart.Count(), 7);
    EXPECT_EQ(chart[6].Next, 7);
    EXPECT_EQ(chart[7].NextAlt, 6);
    EXPECT_EQ(chart[6].Left, chart[2].Left + 20);
    EXPECT_EQ(chart[6].Top, chart[2].Top + 20);
    EXPECT_TRUE(bench.State.GroupActive);
    EXPECT_EQ(bench.State.GroupCount, 2);
    EXPECT_EQ(chart[6].Marked + chart[7].Marked, 2);
    EXPECT_EQ(chart[2].Marked + chart[3].Marked, 0);

    // Pasting again goes further on instead of covering the first copies.
    PasteBlocks(bench.Context, copies, std::nullopt, "wklejenie");
    EXPECT_EQ(bench.Chart()[8].Left, chart[2].Left + 40);
    // A given point sets the first copy's Left and Top exactly, and this third paste's first copy
    // is block 10.
    PasteBlocks(bench.Context, copies, Point{500, 600}, "wklejenie");
    EXPECT_EQ((Point{bench.Chart()[10].Left, bench.Chart()[10].Top}), (Point{500, 600}));
}

TEST(BlockClipboardTest, LinksOutsideADamagedCopyAreDropped) {
    EditorBench bench;
    Flowchart copies;
    copies.Append().Kind = bkProcess;
    copies[1].Next = 7;
    copies[1].NextAlt = -2;
    // Next 7 and NextAlt -2 point outside a one-block copy, so paste sets them to 0.
    PasteBlocks(bench.Context, copies, std::nullopt, "wklejenie");
    ASSERT_EQ(bench.Chart().Count(), 1);
    EXPECT_EQ(bench.Chart()[1].Next, 0);
    EXPECT_EQ(bench.Chart()[1].NextAlt, 0);
    EXPECT_EQ(bench.State.SelectedBlock, 1) << "one pasted block is the selection";
}

// A copy at the far corner cannot move further; it lands where the search gives up.
TEST(BlockClipboardTest, PastingAtTheFarCornerEnds) {
    constexpr int32_t Far = std::numeric_limits<int32_t>::max();
    const struct {
        const char* Name;
        std::vector<Point> Blocks; // the first is copied
    } cases[] = {
        {"at the corner", {{Far, Far}}},
        {"one step before the corner", {{Far - 10, Far - 10}, {Far, Far}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EditorBench bench;
        for (const Point corner : c.Blocks) {
            bench.Add(bkProcess, corner.X, corner.Y, 60, 40);
        }
        bench.State.SelectedBlock = 1;
        PasteBlocks(bench.Context, CopyOfSelection(bench.Chart(), bench.State), std::nullopt,
                    "powielenie");
        const Flowchart& chart = bench.Chart();
        ASSERT_EQ(chart.Count(), static_cast<int32_t>(c.Blocks.size()) + 1);
        // In both rows the copy, appended last, ends at (Far, Far).
        EXPECT_EQ((Point{chart[chart.Count()].Left, chart[chart.Count()].Top}), (Point{Far, Far}));
    }
}

TEST(BlockClipboardTest, BlocksOfUnknownKindAreNotPasted) {
    // bkNone, the kind one past bkInputOutput, -1 and the int32_t maximum all count as unknown.
    const int32_t kinds[] = {bkNone, bkInputOutput + 1, -1, std::numeric_limits<int32_t>::max()};
    for (const int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        EditorBench bench;
        AddSample(bench);
        const TableState before = StateOf(bench);
        Flowchart copies;
        copies.Append().Kind = bkProcess;
        copies.Append().Kind = kind;
        PasteBlocks(bench.Context, copies, Point{500, 600}, "wklejenie");
        // One unknown block rejects the whole paste, so the known block before it is not inserted
        // and no step is recorded.
        EXPECT_EQ(StateOf(bench), before);
        EXPECT_FALSE(bench.Document.CanUndo());
        EXPECT_EQ(bench.Host.Status, "Bloki nieznanego rodzaju nie zostały wstawione.");
    }
}

TEST(GroupSelectionTest, SelectAllMarksEveryBlockAsAGroup) {
    EditorBench bench;
    AddSample(bench);
    SelectAll(bench.Context);
    EXPECT_TRUE(bench.State.GroupActive);
    EXPECT_EQ(bench.State.GroupCount, 5);
    // The rectangle runs from the smallest Left (100) and Top (20) to the node's right edge, 300 +
    // 15, and the end block's bottom, 320 + 40.
    EXPECT_EQ(bench.State.GroupRect, (Rect{100, 20, 315, 360}));
    EXPECT_EQ(bench.Host.CentringEnabled, true);
    for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(bench.Chart()[i].Marked, 1);
    }
    EXPECT_FALSE(bench.Document.CanUndo()) << "a selection is not a step";
}

} // namespace
