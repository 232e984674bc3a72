/*
 * Resets, loads, zooms and saves the workspace's document while keeping its view and editor state
 * in step with it. ResetDocument is the common first step of ShowFlowchart, and both hold a
 * ChangeBatch on the document's notices for their whole run. Each path that moves the view ends by
 * announcing Change::View.
 */
#include "app/Workspace.h"

#include "render/Zoom.h"

#include <utility>

void Workspace::ResetDocument() {
    const ChangeBatch batch(Document.Notices());
    Document.Clear();
    Document.SetModified(false);
    Editor.SelectedBlock = 0;
    Display.ClearBlockProperties();
    Editor.GroupActive = false;
    Editor.GroupCount = 0;
    // The scale is rebuilt from the chosen zoom, so a zoom of 100 with an enlargement of 2 gives
    // 200.
    View.Scale = View.ChosenZoom * View.Enlargement;
    Display.ShowChosenZoom();
    View.OriginX = 0;
    View.OriginY = 0;
    Document.Notices().Announce(Change::View);
}

void Workspace::ShowFlowchart(Flowchart chart) {
    const ChangeBatch batch(Document.Notices());
    ResetDocument();
    Document.Load(std::move(chart));
    Editor.Dragging = false;
    // ShowFromTopLeft is given only the view, so the extent must match the new chart before it
    // runs.
    UpdateExtent();
    ShowFromCorner();
}

void Workspace::ChooseZoom(int32_t percent) {
    View.ChosenZoom = percent;
    View.Scale = percent * View.Enlargement;
    Display.ShowChosenZoom();
    ShowFromCorner();
}

void Workspace::ShowFromCorner() {
    if (Chart().Count() == 0) {
        // An empty flowchart's extent is the last one's.
        View.OriginX = 0;
        View.OriginY = 0;
    } else {
        ShowFromTopLeft(View);
    }
    Document.Notices().Announce(Change::View);
}

AlgFileStatus Workspace::LoadAlgFile(const std::filesystem::path& path) {
    // The file is read into a local chart, so a failed read leaves the shown document untouched.
    Flowchart loaded;
    const AlgFileStatus status = ReadAlgFile(path, loaded);
    if (status == AlgFileStatus::Ok) {
        ShowFlowchart(std::move(loaded));
    }
    return status;
}

std::error_code Workspace::SaveAlgFile(const std::filesystem::path& path) {
    const std::error_code why = SaveAlgFileTellingWhy(path, Chart());
    if (!why) {
        Document.SetModified(false);
    }
    return why;
}
