#include "app/Workspace.h"

#include "render/Zoom.h"

#include <utility>

void Workspace::ResetDocument() {
    Blocks.Clear();
    Blocks.SetModified(false);
    Editor.SelectedBlock = 0;
    Display.ClearBlockProperties();
    Editor.GroupActive = false;
    Editor.GroupCount = 0;
    View.Scale = 100.0;
    Display.ZoomListToFullSize();
    View.OriginX = 0;
    View.OriginY = 0;
    Display.Redraw(rmNormal);
}

void Workspace::ShowFlowchart(Flowchart chart) {
    ResetDocument();
    Blocks.Load(std::move(chart));
    Editor.Dragging = false;
    UpdateExtent();
    ShowFromTopLeft(View);
    Display.Redraw(rmNormal);
}

AlgFileStatus Workspace::LoadAlgFile(const std::filesystem::path& path) {
    Flowchart loaded;
    const AlgFileStatus status = ReadAlgFile(path, loaded);
    if (status == AlgFileStatus::Ok) {
        ShowFlowchart(std::move(loaded));
    }
    return status;
}

AlgFileStatus Workspace::SaveAlgFile(const std::filesystem::path& path) {
    const AlgFileStatus status = WriteAlgFile(path, Chart());
    if (status == AlgFileStatus::Ok) {
        Blocks.SetModified(false);
    }
    return status;
}
