#include "app/Workspace.h"

void Workspace::ResetDocument() {
    Modified = false;
    Chart.Clear();
    Editor.SelectedBlock = 0;
    Display.ClearBlockProperties();
    Editor.GroupActive = 0;
    Editor.GroupCount = 0;
    View.Scale = 100.0;
    Display.ZoomListToFullSize();
    View.OriginX = 0;
    View.OriginY = 0;
    Display.Redraw(rmNormal);
}

AlgFileStatus Workspace::LoadAlgFile(const std::filesystem::path& path) {
    Flowchart loaded;
    const AlgFileStatus status = ReadAlgFile(path, loaded);
    if (status != AlgFileStatus::Ok) {
        return status;
    }
    ResetDocument();
    Chart.Reserve(loaded.BlockCount);
    for (int32_t i = 1; i <= loaded.BlockCount; ++i) {
        Chart[i] = loaded[i];
    }
    Chart.BlockCount = loaded.BlockCount;
    Editor.Dragging = 0;
    UpdateExtent();
    View.OriginX = 10 - View.ExtentMinX;
    View.OriginY = 10 - View.ExtentMinY;
    for (int32_t i = 1; i <= Chart.BlockCount; ++i) {
        Chart[i].Marked = 0;
    }
    Modified = false;
    // The first redraw sizes the blocks from their texts, the second draws them at those sizes.
    Display.Redraw(rmNormal);
    Display.Redraw(rmNormal);
    return AlgFileStatus::Ok;
}

AlgFileStatus Workspace::SaveAlgFile(const std::filesystem::path& path) {
    const AlgFileStatus status = WriteAlgFile(path, Chart);
    if (status == AlgFileStatus::Ok) {
        Modified = false;
    }
    return status;
}
