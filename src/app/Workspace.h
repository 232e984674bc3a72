#pragma once

#include "core/AlgFile.h"
#include "core/RedrawMode.h"
#include "editor/EditorState.h"
#include "editor/FlowchartDocument.h"
#include "render/ViewState.h"

#include <filesystem>

// What the workspace asks of the window that shows it.
class WorkspaceView {
public:
    virtual ~WorkspaceView() = default;
    virtual void Redraw(RedrawMode mode) = 0;
    // The zoom list shows "100%" again.
    virtual void ZoomListToFullSize() = 0;
    // The block properties window shows no block: the one it showed is gone with its document.
    virtual void ClearBlockProperties() = 0;
};

// The flowchart in memory with its view and editing state: everything of the main window's
// document that is not a widget.
class Workspace {
public:
    // sizer: how large each block must be; the window's fits the blocks to their texts.
    Workspace(WorkspaceView& display, const BlockSizer& sizer) : Blocks(sizer), Display(display) {}

    FlowchartDocument Blocks;
    ViewState View;
    EditorState Editor;

    const Flowchart& Chart() const { return Blocks.Chart(); }

    // Empties the flowchart and brings the view back to 100 % at the origin.
    void ResetDocument();
    // Replaces the flowchart by chart and shows it from its top-left corner (ShowFromTopLeft).
    void ShowFlowchart(Flowchart chart);
    // ShowFlowchart with the file's flowchart; a file that cannot be read leaves everything as
    // it was.
    AlgFileStatus LoadAlgFile(const std::filesystem::path& path);
    // Modified is cleared only when the file was written whole.
    AlgFileStatus SaveAlgFile(const std::filesystem::path& path);
    void UpdateExtent() { ::UpdateExtent(Chart(), View); }
    void Redraw(RedrawMode mode) { Display.Redraw(mode); }

private:
    WorkspaceView& Display;
};
