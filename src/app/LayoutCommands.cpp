/*
 * Provides two editing commands on the flowchart. Tidy lays out either the marked group or all
 * blocks, moving them inside one undoable step. InsertFromText parses indented text in a dialog
 * that reports errors by line, and keeps the parsed chart. It then either replaces an empty
 * flowchart or pastes the new chart beside the drawing. Neither command runs while a program is
 * running.
 */
#include "app/LayoutCommands.h"

#include "app/CommandTable.h"
#include "app/EditorBridge.h"
#include "app/WindowActions.h"
#include "app/Workspace.h"
#include "editor/BlockClipboard.h"
#include "editor/GroupSelection.h"
#include "editor/UndoableStep.h"
#include "layout/StructuredLayout.h"
#include "layout/TextFlowchart.h"
#include "layout/TidyLayout.h"
#include "windows/TextImportDialog.h"

#include <algorithm>

LayoutCommands::LayoutCommands(const Parts& parts) : QObject(&parts.Window.Widget()), Ui(parts) {
    Ui.Table.OnTriggered(Command::TidyFlowchart, this, [this] { Tidy(); });
    Ui.Table.OnTriggered(Command::InsertFromText, this, [this] { InsertFromText(); });
}

void LayoutCommands::Tidy() {
    EditorContext context = Ui.Editing.Context();
    const Flowchart& chart = Ui.Work.Chart();
    if (context.Gate.RunActive() || chart.Count() == 0) {
        return;
    }
    std::vector<int32_t> group;
    if (Ui.Work.Editor.GroupActive) {
        // Block numbers start at 1; when no block is marked the group stays empty and the whole
        // flowchart is tidied.
        for (int32_t block = 1; block <= chart.Count(); ++block) {
            if (chart[block].Marked != 0) {
                group.push_back(block);
            }
        }
    }
    std::vector<bool> among =
        group.empty() ? AllBlocks(chart) : std::vector<bool>(chart.StoredEntries(), false);
    for (const int32_t block : group) {
        among[static_cast<size_t>(block)] = true;
    }
    const std::vector<BlockPlace> places = TidyPlaces(chart, among);
    // The step lives until the end of the method, so every move and the group marking undo as one.
    const UndoableStep step(context, "uporządkowanie schematu");
    for (const BlockPlace& place : places) {
        context.Document.MoveTo(place.Block, place.Left, place.Top);
    }
    if (!group.empty()) {
        MarkGroup(context, group); // the group's rectangle follows its blocks
    }
}

void LayoutCommands::InsertFromText() {
    if (Ui.Editing.Context().Gate.RunActive()) {
        return;
    }
    Flowchart imported;
    TextImportDialog dialog(
        &Ui.Window.Widget(), [&](const QString& text) -> std::optional<TextImportDialog::Problem> {
            TextImport made = FlowchartFromText(text.toStdString(), Ui.Sizer);
            if (made.Error) {
                return TextImportDialog::Problem{made.Error->Line,
                                                 QString::fromStdString(made.Error->Message)};
            }
            imported = std::move(made.Chart);
            return std::nullopt;
        });
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    EditorContext context = Ui.Editing.Context();
    const Flowchart& chart = Ui.Work.Chart();
    // An empty drawing is simply replaced, keeping the imported positions.
    if (chart.Count() == 0) {
        const UndoableStep step(context, "wstawienie z tekstu");
        context.Document.ReplaceAll(imported);
        return;
    }
    // Beside what is drawn, its top at the top of the drawing.
    int32_t right = chart[1].Left + chart[1].Width;
    int32_t top = chart[1].Top;
    for (int32_t block = 2; block <= chart.Count(); ++block) {
        right = std::max(right, chart[block].Left + chart[block].Width);
        top = std::min(top, chart[block].Top);
    }
    PasteBlocks(context, imported, Point{right + ColumnGap, top}, "wstawienie z tekstu");
}
